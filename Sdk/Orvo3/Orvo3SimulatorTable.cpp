/*
 * Forwards the table calls to the carriage, taking the simulator's mutex first, as the carriage
 * expects. Moves and scans also pass the lock itself, because it is released while the carriage
 * travels; the position and the private entry answer at once and do without it.
 */
#include "Sdk/Orvo3/Orvo3Simulator.h"

// The simulator's Travo3 table extension: positions, moves, scans and the white base.
namespace Korvel::Sdk::Orvo3 {

ORVO3_ResultType Orvo3Simulator::GetPosition(ORVO3_Device_* table, ORVO3_Point* position)
{
    Lock lock(mMutex);
    return mCarriage.GetPosition(table, position);
}

ORVO3_ResultType Orvo3Simulator::SetPosition(ORVO3_Device_* table, ORVO3_Point position)
{
    Lock lock(mMutex);
    return mCarriage.SetPosition(lock, table, position);
}

ORVO3_ResultType Orvo3Simulator::MoveHome(ORVO3_Device_* table)
{
    Lock lock(mMutex);
    return mCarriage.MoveHome(lock, table);
}

ORVO3_ResultType Orvo3Simulator::Scan(ORVO3_Device_* table, ORVO3_Point start, ORVO3_Point end)
{
    Lock lock(mMutex);
    return mCarriage.Scan(lock, table, start, end);
}

ORVO3_ResultType Orvo3Simulator::TablePrivate(
    ORVO3_Device_* table, std::uint32_t command, void* record)
{
    Lock lock(mMutex);
    return mCarriage.Private(table, command, record);
}

// Finds the table by its path instead of a handle from the caller, and answers an empty vector
// when no table is there.
QVector<float> Orvo3Simulator::StoredWhiteBase(const QString& tablePath)
{
    Lock lock(mMutex);
    const Bench::ScanningTable* table = mBench.Look(mBench.DeviceFor(tablePath, true)).table;
    return table ? table->WhiteBase() : QVector<float>();
}
} // namespace Korvel::Sdk::Orvo3
