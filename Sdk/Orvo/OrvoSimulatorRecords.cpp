/*
 * Serves the private call, where one untyped record carries an information request, a memory read
 * or a raw measurement. Private reads the size at the start of the record and casts it once that
 * size matches the command's type. A raw measurement hands out the ruler positions of the last
 * slide, then fills the raw buffer readout by readout and waits out the integration time after
 * each. Values given by the bench replace the simulated positions and readouts.
 */
#include "Sdk/Orvo/OrvoSimulator.h"

#include "Sdk/Orvo/OrvoControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The simulator's private records: information, memory read and raw measurement.
namespace Korvel::Sdk::Orvo {

using Bench::BenchControl;

namespace {

// The recorded arguments of a private call: the command, and of a raw measurement the request's
// fields, so that a test can check what was asked for.
QStringList PrivateArguments(std::uint32_t command, const void* record)
{
    QStringList arguments { QString::number(command) };
    std::uint32_t size = 0;
    // This runs before Enter has checked the record, so null must pass: it leaves size at 0 and
    // the command alone is recorded. A size that does not match ends the same way, because the
    // fields could not be read.
    if (record)
        std::memcpy(&size, record, sizeof size);
    if (command != NYVEL_PRI_RAW_MEASURE || size != sizeof(NYVEL_PRI_RawMeasure))
        return arguments;
    const auto& request = *static_cast<const NYVEL_PRI_RawMeasure*>(record);
    QStringList flags;
    for (const std::uint8_t flag : request.flags)
        flags.append(QString::number(flag));
    arguments << QStringLiteral("%1 s").arg(double(request.integrationTime))
              << QStringLiteral("flags ") + flags.join(QLatin1Char(' '))
              << QStringLiteral("count ")
            + (request.count ? QString::number(*request.count) : QStringLiteral("null"))
              << QStringLiteral("raw %1").arg(request.rawCapacity)
              << QStringLiteral("positions %1").arg(request.positionCapacity);
    return arguments;
}

} // namespace

std::uint32_t OrvoSimulator::Private(NYVEL_Device_* device, std::uint32_t command, void* record)
{
    Lock lock(mMutex);
    View view;
    // The information and the memory can be read also when opening the instrument failed.
    const bool needOpen = command == NYVEL_PRI_RAW_MEASURE;
    // The command number serves as the key, so an injected result can be aimed at one command.
    if (const auto code = Enter(lock, device, "NYVEL_Private", view, true, needOpen,
            PrivateArguments(command, record), !record, QString::number(command)))
        return *code;
    std::uint32_t size = 0;
    std::memcpy(&size, record, sizeof size);
    const auto badRecord
        = [this] { return Fail(NYVEL_ERR_INVALID_ARGUMENT, QStringLiteral("Invalid record")); };
    // The sizes must be equal, not just large enough: a cast to a larger type would reach past the
    // end of the caller's record.
    switch (command) {
    case NYVEL_PRI_INFORMATION:
        if (size != sizeof(NYVEL_PRI_Information))
            return badRecord();
        return ReadInformation(*view.orvo, *static_cast<NYVEL_PRI_Information*>(record));
    case NYVEL_PRI_MEMORY_READ:
        if (size != sizeof(NYVEL_PRI_MemoryRead))
            return badRecord();
        return ReadMemory(*view.orvo, *static_cast<NYVEL_PRI_MemoryRead*>(record));
    case NYVEL_PRI_RAW_MEASURE:
        if (size != sizeof(NYVEL_PRI_RawMeasure))
            return badRecord();
        return RawMeasure(lock, view, *static_cast<NYVEL_PRI_RawMeasure*>(record));
    default:
        return Fail(
            NYVEL_ERR_INVALID_ARGUMENT, QStringLiteral("Unknown private command %1").arg(command));
    }
}

std::uint32_t OrvoSimulator::RawMeasure(Lock& lock, View& view, NYVEL_PRI_RawMeasure& request)
{
    if (!request.count)
        return Fail(NYVEL_ERR_INVALID_ARGUMENT, QStringLiteral("Invalid record"));
    const QString path = view.orvo->Usb().path;
    // A capacity of 0 means that no positions are wanted; the stored slide then stays for a later
    // call.
    const bool wantsPositions = request.positionCapacity > 0;
    if (wantsPositions && (!request.positions || !request.positionsWritten))
        return Fail(NYVEL_ERR_INVALID_ARGUMENT, QStringLiteral("Invalid record"));
    if (wantsPositions) {
        QVector<float> positions = view.orvo->RulerPositions();
        if (const auto given = mControl.TakeMeasurement(path, QStringLiteral("Positions")))
            positions = *given;
        // Cleared before the outcome is known, so a slide is handed out once. A second call
        // without a new slide or given positions ends in NYVEL_ERR_NOT_MOVED.
        view.orvo->SetRulerPositions({});
        *request.positionsWritten = 0;
        if (positions.isEmpty())
            return Fail(NYVEL_ERR_NOT_MOVED, ErrorText(NYVEL_ERR_NOT_MOVED));
        // With 140 positions and a capacity of 100, the first 100 are copied and the other 40 are
        // gone.
        const auto written = std::min<std::uint32_t>(
            request.positionCapacity, static_cast<std::uint32_t>(positions.size()));
        std::copy_n(positions.cbegin(), written, request.positions);
        *request.positionsWritten = mControl.Knob(path, cKnobReportedPositions, written).toUInt();
    }
    if (request.rawCapacity > 0) {
        // The product with the count is taken in 64 bits, as in 32 it could wrap round and let a
        // huge count pass. A count of 0 passes and writes no readout.
        const std::uint32_t count = *request.count;
        if (!request.raw
            || static_cast<std::uint64_t>(count) * NYVEL_RAW_PIXELS > request.rawCapacity)
            return Fail(NYVEL_ERR_BAD_BUFFER, ErrorText(NYVEL_ERR_BAD_BUFFER));
        // A NaN, infinite or negative time counts as no wait.
        const double integration = std::isfinite(request.integrationTime)
            ? std::max(0.0f, request.integrationTime)
            : 0.0;
        for (std::uint32_t i = 0; i < count; ++i) {
            QVector<std::int32_t> readout = view.orvo->RawReadout();
            // Each readout takes one given list: a short one is filled up with 0, a longer one is
            // cut at NYVEL_RAW_PIXELS.
            if (const auto given = mControl.TakeMeasurement(path, QStringLiteral("Raw"))) {
                for (int p = 0; p < NYVEL_RAW_PIXELS; ++p)
                    readout[p] = p < given->size()
                        ? static_cast<std::int32_t>(std::lround((*given)[p]))
                        : 0;
            }
            std::copy(readout.cbegin(), readout.cend(), request.raw + i * NYVEL_RAW_PIXELS);
            // A time of 0.5 s waits 500 ms; one above 10 s is held to 10000 ms per readout.
            Bench::SdkCalls::Busy(lock,
                static_cast<unsigned long>(std::lround(std::min(integration, 10.0) * 1000.0)));
        }
    }
    if (request.out)
        *request.out = *request.count;
    return NYVEL_OK;
}

} // namespace Korvel::Sdk::Orvo
