/*
 * Runs the table calls on the table behind the handle. They pass NotATable to Enter as an invalid
 * argument, so a standalone Orvo's handle is recorded and then refused. Enter is asked for an open
 * table but not for an Orvo, which may be missing except for a scan. Moves and scans change the
 * table first, which yields a travel time, and then wait that time out.
 */
#include "Sdk/Orvo/OrvoSimulator.h"

#include "Sdk/Orvo/OrvoControl.h"

// The simulator's Travo table extension: positions, moves, scans and the white base.
namespace Korvel::Sdk::Orvo {

namespace {

QString Point(NYVEL_Point point)
{
    return QStringLiteral("%1/%2").arg(point.x).arg(point.y);
}

} // namespace

std::uint32_t OrvoSimulator::GetPosition(NYVEL_Device_* table, NYVEL_Point* position)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(
            lock, table, "NYVEL_GetPosition", view, false, true, {}, !position || NotATable(table)))
        return *code;
    const Bench::TablePoint at = view.table->Position();
    *position = { at.x, at.y };
    // A given position replaces the reading without moving the table; a list of fewer than two
    // values leaves the real position standing.
    if (const auto given = mControl.TakeMeasurement(table->path, cTablePositionKind);
        given && given->size() >= 2)
        *position = { (*given)[0], (*given)[1] };
    return NYVEL_OK;
}

std::uint32_t OrvoSimulator::SetPosition(NYVEL_Device_* table, NYVEL_Point position)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(lock, table, "NYVEL_SetPosition", view, false, true,
            { Point(position) }, NotATable(table)))
        return *code;
    unsigned long travel = 0;
    const Bench::TablePoint target { position.x, position.y };
    const std::uint32_t code = view.table->MoveTo(
        target, travel, Bench::ScanningTable::StopOffset(mControl, table->path, target));
    // The result is settled before the wait and view is not read after it, so no second lookup is
    // needed here as it is in Calibrate.
    Bench::SdkCalls::Busy(lock, travel);
    return Fail(code, ErrorText(code));
}

std::uint32_t OrvoSimulator::MoveHome(NYVEL_Device_* table)
{
    Lock lock(mMutex);
    View view;
    if (const auto code
        = Enter(lock, table, "NYVEL_MoveToHomePosition", view, false, true, {}, NotATable(table)))
        return *code;
    unsigned long travel = 0;
    view.table->MoveHome(travel);
    Bench::SdkCalls::Busy(lock, travel);
    return NYVEL_OK;
}

std::uint32_t OrvoSimulator::Scan(NYVEL_Device_* table, NYVEL_Point start, NYVEL_Point end)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(lock, table, "NYVEL_Scan", view, false, true,
            { Point(start), Point(end) }, NotATable(table)))
        return *code;
    // Enter has checked the table alone. This test must come before the next one, which reads the
    // mode through the Orvo.
    if (!view.orvo || !view.orvo->IsOpen())
        return Fail(NYVEL_ERR_NOT_MOUNTED, ErrorText(NYVEL_ERR_NOT_MOUNTED));
    if (!view.orvo->Mode().contains(QLatin1String("Scan")))
        return Fail(NYVEL_ERR_NO_MEASUREMODE, ErrorText(NYVEL_ERR_NO_MEASUREMODE));
    unsigned long travel = 0;
    const std::uint32_t code = view.table->Scan({ start.x, start.y }, { end.x, end.y }, travel);
    Bench::SdkCalls::Busy(lock, travel);
    return Fail(code, ErrorText(code));
}

std::uint32_t OrvoSimulator::TablePrivate(
    NYVEL_Device_* table, std::uint32_t command, void* in, void* out)
{
    Lock lock(mMutex);
    View view;
    // A command other than the white base is refused as an invalid argument, but its number is
    // still recorded.
    if (const auto code
        = Enter(lock, table, "NYVELT_Private", view, false, true, { QString::number(command) },
            !in || !out || NotATable(table) || command != NYVELT_PRI_WHITE_BASE,
            QString::number(command)))
        return *code;
    const auto* base = static_cast<const NYVELT_PRI_WhiteBase*>(in);
    // The size is compared before whiteSpectrum is read, because a shorter record might not reach
    // that field.
    if (base->size != static_cast<std::int32_t>(sizeof(NYVELT_PRI_WhiteBase))
        || !base->whiteSpectrum)
        return Fail(NYVEL_ERR_INVALID_ARGUMENT, QStringLiteral("Invalid record"));
    view.table->StoreWhiteBase(base->whiteSpectrum);
    return NYVEL_OK;
}

} // namespace Korvel::Sdk::Orvo
