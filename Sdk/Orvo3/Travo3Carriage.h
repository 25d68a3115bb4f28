#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/SdkCalls.h"
#include "Sdk/Orvo3/Orvo3Bench.h"
#include "Sdk/Orvo3/Orvo3SDK.h"

#include <QStringList>

#include <mutex>
#include <optional>

namespace Korvel::Sdk::Orvo3 {

// The calls of the simulated Travo3 table extension: where the carriage stands, moves, home and
// scans, each taking as long on the clock as the table needs, and the table's private entry,
// which stores its white base. Called by the simulator with its mutex held, which a move
// releases while the carriage travels.
class Travo3Carriage
{
public:
    using Lock = std::unique_lock<std::mutex>;

    Travo3Carriage(Orvo3Bench& bench, Bench::SdkCalls& calls, Bench::BenchControl& control);

    ORVO3_ResultType GetPosition(ORVO3_Device_* table, ORVO3_Point* position);
    ORVO3_ResultType SetPosition(Lock& lock, ORVO3_Device_* table, ORVO3_Point position);
    ORVO3_ResultType MoveHome(Lock& lock, ORVO3_Device_* table);
    ORVO3_ResultType Scan(Lock& lock, ORVO3_Device_* table, ORVO3_Point start, ORVO3_Point end);
    ORVO3_ResultType Private(ORVO3_Device_* table, std::uint32_t command, void* record);

    // The Orvo3 of the view may calibrate where it stands: alone, or on its table's white tile.
    static bool OnWhiteTile(const Orvo3Bench::View& view);

private:
    // Records the call and checks the table's handle, an injected result and that the table is
    // there and open.
    std::optional<ORVO3_ResultType> Enter(ORVO3_Device_* table, const QString& function,
        Orvo3Bench::View& view, const QStringList& arguments = {});
    // Travels for the clock time of the move; the table must still be there afterwards.
    ORVO3_ResultType Travel(Lock& lock, ORVO3_Device_* table, unsigned long milliseconds);

    Orvo3Bench& mBench;
    Bench::SdkCalls& mCalls;
    Bench::BenchControl& mControl;
};

} // namespace Korvel::Sdk::Orvo3
