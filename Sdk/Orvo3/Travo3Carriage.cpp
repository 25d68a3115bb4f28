/*
 * Carries out the calls on a simulated table. Each call starts in Enter, which records it, fills
 * the view and returns a code only when the call must stop. A move then asks the table for its
 * travel time and spends it in Travel with the mutex released. The view must not be used after
 * Travel, since the table can disappear meanwhile. Refusals are answered by mCalls.Fail.
 */
#include "Sdk/Orvo3/Travo3Carriage.h"

#include <cmath>

namespace Korvel::Sdk::Orvo3 {

using Bench::ScanningTable;
using Bench::TablePoint;

namespace {

constexpr TablePoint cWhiteTile { 110.2f, 120.0f };
// How near the carriage must stand over the white tile for a calibration.
constexpr float cWhiteTileReach = 1.0f;

// Writes a point for the call record: x 10 and y 20.5 become "10/20.5".
QString Point(ORVO3_Point point)
{
    return QStringLiteral("%1/%2").arg(point.x).arg(point.y);
}

} // namespace

Travo3Carriage::Travo3Carriage(
    Orvo3Bench& bench, Bench::SdkCalls& calls, Bench::BenchControl& control)
    : mBench(bench)
    , mCalls(calls)
    , mControl(control)
{
}

// The order of the checks decides which code the program sees: a bad handle is refused unrecorded,
// then the call is recorded, then an injected result wins over the real state of the table. When
// nothing is returned, view.table is set and open, and callers rely on that without testing it.
std::optional<ORVO3_ResultType> Travo3Carriage::Enter(ORVO3_Device_* table, const QString& function,
    Orvo3Bench::View& view, const QStringList& arguments)
{
    if (!mBench.Known(table) || !table->table)
        return mCalls.Fail(ORVO3_InvalidArgument);
    mCalls.Record(table->path, function, arguments);
    view = mBench.Look(table);
    // A result can be injected for the table or for the Orvo3 mounted on it, so both paths are
    // searched.
    QStringList paths { table->path };
    if (view.orvo)
        paths.append(view.orvo->Usb().path);
    if (const auto code = mCalls.Injected(paths, function))
        return code;
    if (!view.table)
        return mCalls.Fail(ORVO3_DeviceNotConnected);
    if (!view.table->IsOpen())
        return mCalls.Fail(ORVO3_DeviceNotOpen);
    return std::nullopt;
}

ORVO3_ResultType Travo3Carriage::Travel(
    Lock& lock, ORVO3_Device_* table, unsigned long milliseconds)
{
    Bench::SdkCalls::Busy(lock, milliseconds);
    // Looks the table up afresh, because it may have been unplugged while the mutex was free.
    return mBench.Look(table).table ? ORVO3_ResultType(ORVO3_Success)
                                    : mCalls.Fail(ORVO3_DeviceNotConnected);
}

ORVO3_ResultType Travo3Carriage::GetPosition(ORVO3_Device_* table, ORVO3_Point* position)
{
    Orvo3Bench::View view;
    if (const auto code = Enter(table, QStringLiteral("ORVO3_GetPosition"), view))
        return *code;
    if (!position)
        return mCalls.Fail(ORVO3_InvalidArgument);
    const TablePoint at = view.table->Position();
    *position = { at.x, at.y };
    return ORVO3_Success;
}

ORVO3_ResultType Travo3Carriage::SetPosition(Lock& lock, ORVO3_Device_* table, ORVO3_Point position)
{
    Orvo3Bench::View view;
    if (const auto code
        = Enter(table, QStringLiteral("ORVO3_SetPosition"), view, { Point(position) }))
        return *code;
    const TablePoint target { position.x, position.y };
    unsigned long travel = 0;
    // MoveTo reports the travel time through its second argument. A refused target returns below
    // before any time is spent.
    const std::uint32_t code = view.table->MoveTo(
        target, travel, ScanningTable::StopOffset(mControl, table->path, target));
    if (code != ORVO3_Success)
        return mCalls.Fail(code);
    return Travel(lock, table, travel);
}

ORVO3_ResultType Travo3Carriage::MoveHome(Lock& lock, ORVO3_Device_* table)
{
    Orvo3Bench::View view;
    if (const auto code = Enter(table, QStringLiteral("ORVO3_MoveToHomePosition"), view))
        return *code;
    unsigned long travel = 0;
    view.table->MoveHome(travel);
    return Travel(lock, table, travel);
}

ORVO3_ResultType Travo3Carriage::Scan(
    Lock& lock, ORVO3_Device_* table, ORVO3_Point start, ORVO3_Point end)
{
    Orvo3Bench::View view;
    if (const auto code
        = Enter(table, QStringLiteral("ORVO3_Scan"), view, { Point(start), Point(end) }))
        return *code;
    // A mounted but closed Orvo3 gets the same answer as a missing one.
    if (!view.orvo || !view.orvo->IsOpen())
        return mCalls.Fail(ORVO3_NotMounted);
    // Any mode whose name contains "Scan", in this spelling, will do.
    if (!view.orvo->Mode().contains(QLatin1String("Scan")))
        return mCalls.Fail(ORVO3_NoMeasureModeSet);
    unsigned long travel = 0;
    const std::uint32_t code = view.table->Scan({ start.x, start.y }, { end.x, end.y }, travel);
    if (code != ORVO3_Success)
        return mCalls.Fail(code);
    return Travel(lock, table, travel);
}

ORVO3_ResultType Travo3Carriage::Private(ORVO3_Device_* table, std::uint32_t command, void* record)
{
    Orvo3Bench::View view;
    if (const auto code
        = Enter(table, QStringLiteral("ORVO3T_Private"), view, { QString::number(command) }))
        return *code;
    if (command != ORVO3T_PrivateWhiteBase || !record)
        return mCalls.Fail(ORVO3_InvalidArgument);
    const auto* base = static_cast<const ORVO3T_PRI_WhiteBase*>(record);
    // The caller states the record's size in its first check here; a different size means another
    // layout, so the spectrum pointer is not looked at.
    if (base->size != sizeof(ORVO3T_PRI_WhiteBase) || !base->whiteSpectrum)
        return mCalls.Fail(ORVO3_InvalidArgument, QStringLiteral("Invalid record"));
    view.table->StoreWhiteBase(base->whiteSpectrum);
    return ORVO3_Success;
}

bool Travo3Carriage::OnWhiteTile(const Orvo3Bench::View& view)
{
    if (!view.table)
        return true;
    const TablePoint at = view.table->Position();
    // The distance is measured straight, not per axis: 0.6 off in both x and y gives about 0.85
    // and passes, 0.8 off in both gives about 1.13 and fails.
    return std::hypot(at.x - cWhiteTile.x, at.y - cWhiteTile.y) <= cWhiteTileReach;
}

} // namespace Korvel::Sdk::Orvo3
