/*
 * Answers the SDK's calls for opening, status, options, calibration and measuring. A call holds
 * mMutex, is recorded, has its arguments and device checked, and then acts on the Orvo or table
 * that mBench finds for the handle. Opening, closing, calibrating, measuring and reading out go
 * through Enter and on to CheckDevice; Status and GetOption check less, because the device need
 * not be connected for them. Results laid in mCalls or mControl by the bench come before the
 * simulated ones.
 */
#include "Sdk/Orvo/OrvoSimulator.h"

#include "Sdk/Orvo/OrvoControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Korvel::Sdk::Orvo {

namespace {

// Both option calls cut this prefix off a table key before the table sees it: NYVELT_SerialNumber
// reaches it as SerialNumber.
const QString cTablePrefix = QLatin1String(OrvoFrontTraits::cTablePrefix);
constexpr unsigned long cOpenMilliseconds = 50;
constexpr unsigned long cLampRestoreMilliseconds = 3000;
// The white tile of the table, and how near the Orvo must sit over it to calibrate.
constexpr NYVEL_Point cTableWhiteTile { 110.2f, 120.0f };
constexpr float cWhiteTileReach = 1.0f;

} // namespace

QString OrvoSimulator::ErrorText(std::uint32_t code)
{
    switch (code) {
    case NYVEL_ERR_BAD_BUFFER:
        return QStringLiteral("Buffer too small");
    case NYVEL_ERR_INVALID_ARGUMENT:
        return QStringLiteral("Invalid argument");
    case NYVEL_ERR_DEVICE_NOT_OPEN:
        return QStringLiteral("Device is not open");
    case NYVEL_ERR_DEVICE_NOT_CONNECTED:
        return QStringLiteral("Device is not connected");
    case NYVEL_ERR_NOT_CALIBRATED:
        return QStringLiteral("Measurement mode is not calibrated");
    case NYVEL_ERR_NO_DATA:
        return QStringLiteral("No data available");
    case NYVEL_ERR_NO_MEASUREMODE:
        return QStringLiteral("No measurement mode set");
    case NYVEL_ERR_ALREADY_OPEN:
        return QStringLiteral("Device is already open");
    case NYVEL_ERR_IN_USE:
        return QStringLiteral("Device is used by another application");
    case NYVEL_ERR_NOT_ON_WHITE_TILE:
        return QStringLiteral("Device is not on its white tile");
    case NYVEL_ERR_NOT_MOVED:
        return QStringLiteral("Device was not moved");
    case NYVEL_ERR_ILLEGAL_POSITION:
        return QStringLiteral("Position outside the table");
    case NYVEL_ERR_NOT_MOUNTED:
        return QStringLiteral("No Orvo mounted on the table");
    default:
        return QStringLiteral("Error %1").arg(code);
    }
}

OrvoSimulator& OrvoSimulator::Instance()
{
    // A function static is built on the first call, once even if two threads arrive together, and
    // is destroyed at program exit, which ends the watching.
    static OrvoSimulator simulator;
    return simulator;
}

OrvoSimulator::OrvoSimulator()
    : HandheldFront(ErrorText)
{
    // Started in the body, when the base and members are built; the destructor stops it before
    // they go.
    StartWatching();
}

OrvoSimulator::~OrvoSimulator()
{
    StopWatching();
}

// An empty result lets the call go on. A 0 is a result too: the callers return it at once, so the
// call reports success without doing its work.
std::optional<std::uint32_t> OrvoSimulator::Injected(
    const QStringList& paths, const char* function, const QString& key)
{
    return mCalls.Injected(paths, Text(function), key);
}

// The order decides which error a caller sees: an unknown handle, an injected result, a missing
// device, then a closed one. An injected result therefore also works on an unplugged device.
std::optional<std::uint32_t> OrvoSimulator::CheckDevice(Lock&, NYVEL_Device_* device,
    const char* function, View& view, bool needOrvo, bool needOpen, const QString& key)
{
    if (!mBench.Known(device))
        return Fail(NYVEL_ERR_INVALID_ARGUMENT, QStringLiteral("Invalid device handle"));
    view = mBench.Look(device);
    if (const auto code = Injected(Paths(view), function, key))
        return code;
    if (!view.present || (needOrvo && !view.orvo))
        return Fail(NYVEL_ERR_DEVICE_NOT_CONNECTED, ErrorText(NYVEL_ERR_DEVICE_NOT_CONNECTED));
    if (needOpen) {
        // On a table handle the two states can differ: with needOrvo the mounted Orvo's own state
        // counts, otherwise the table's.
        const bool open = needOrvo ? view.orvo->IsOpen() : view.table && view.table->IsOpen();
        if (!open)
            return Fail(NYVEL_ERR_DEVICE_NOT_OPEN, ErrorText(NYVEL_ERR_DEVICE_NOT_OPEN));
    }
    return std::nullopt;
}

std::optional<std::uint32_t> OrvoSimulator::Enter(Lock& lock, NYVEL_Device_* device,
    const char* function, View& view, bool needOrvo, bool needOpen, const QStringList& arguments,
    bool invalid, const QString& key)
{
    // Recorded before the checks, so that a refused call shows in the record as well. An unknown
    // handle is left out, because its path would have to be read through it.
    if (mBench.Known(device))
        Record(device->path, Text(function), arguments);
    if (invalid)
        return Fail(NYVEL_ERR_INVALID_ARGUMENT, ErrorText(NYVEL_ERR_INVALID_ARGUMENT));
    return CheckDevice(lock, device, function, view, needOrvo, needOpen, key);
}

std::uint32_t OrvoSimulator::Open(NYVEL_Device_* device)
{
    Lock lock(mMutex);
    View view;
    // A table may be opened with no Orvo on it, while a standalone handle needs its Orvo. Known
    // comes first because device->table may be read from a known handle alone.
    const bool standalone = mBench.Known(device) && !device->table;
    if (const auto code = Enter(lock, device, "NYVEL_OpenDevice", view, standalone, false))
        return *code;
    // A missing Orvo counts as open, so for an empty table the table's own state decides. With the
    // table open and a closed Orvo mounted, the call goes on and opens the Orvo.
    const bool orvoOpen = !view.orvo || view.orvo->IsOpen();
    if ((device->table ? view.table->IsOpen() : true) && orvoOpen)
        return Fail(NYVEL_ERR_ALREADY_OPEN, ErrorText(NYVEL_ERR_ALREADY_OPEN));
    Bench::SdkCalls::Busy(lock, cOpenMilliseconds);
    if (view.table)
        view.table->SetOpen(true);
    if (view.orvo) {
        view.orvo->SetOpen(true);
        mHands.Opened(*view.orvo, device);
    }
    return NYVEL_OK;
}

// The open state is not asked for, so closing a closed device succeeds. A table closes together
// with the Orvo on it.
std::uint32_t OrvoSimulator::Close(NYVEL_Device_* device)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(lock, device, "NYVEL_CloseDevice", view, false, false))
        return *code;
    if (view.table)
        view.table->SetOpen(false);
    if (view.orvo)
        view.orvo->SetOpen(false);
    mHands.Closed(device);
    return NYVEL_OK;
}

std::uint32_t OrvoSimulator::Status(NYVEL_Device_* device)
{
    Lock lock(mMutex);
    if (!mBench.Known(device))
        return 0;
    Record(device->path, QStringLiteral("NYVEL_GetConnectionStatus"));
    // Taken before the hands hear of the reading, so that what they do in response cannot change
    // the status returned.
    const std::uint32_t status = ConnectionStatus(device);
    mHands.StatusRead(device);
    return status;
}

std::uint32_t OrvoSimulator::GetOption(
    NYVEL_Device_* device, const char* key, char* buffer, std::uint32_t* size)
{
    Lock lock(mMutex);
    if (!mBench.Known(device) || !key || !size)
        return Fail(NYVEL_ERR_INVALID_ARGUMENT, ErrorText(NYVEL_ERR_INVALID_ARGUMENT));
    const QString name = Text(key);
    Record(device->path, QStringLiteral("NYVEL_GetOption"), { name });
    const bool tableKey = device->table && name.startsWith(cTablePrefix);
    View view = mBench.Look(device);
    // A table key looks under the table's path alone, so that a value laid for the mounted Orvo
    // cannot answer it.
    const QStringList paths = tableKey ? QStringList { device->path } : Paths(view);
    if (const auto code = Injected(paths, "NYVEL_GetOption", name))
        return *code;
    // Given values come before the device's own and before the connection checks, so they also
    // answer for an absent device. The first path with a value wins.
    for (const QString& path : paths) {
        if (const auto value = mControl.Option(path, name)) {
            // With this knob the text is copied without a closing zero and cut at *size: 12
            // characters into a size of 8 leave 8 bytes, and *size stays as it was.
            if (buffer && mControl.Knob(path, cKnobUnterminatedOptions, false).toBool()) {
                const QByteArray text = value->toLatin1();
                std::memcpy(buffer, text.constData(), std::min(*size, std::uint32_t(text.size())));
                return NYVEL_OK;
            }
            return CopyOption(*value, buffer, size);
        }
    }
    QString value;
    std::uint32_t code = NYVEL_OK;
    if (tableKey) {
        code = view.table ? view.table->GetOption(name.mid(cTablePrefix.size()), value)
                          : std::uint32_t(NYVEL_ERR_DEVICE_NOT_CONNECTED);
        // An absent table can still tell its path, but no other option, whatever its own lookup
        // gave.
        if (!view.present && name != QLatin1String("NYVELT_DevicePath"))
            code = NYVEL_ERR_DEVICE_NOT_CONNECTED;
    } else if (!device->table && name == QLatin1String("DevicePath")) {
        value = device->path; // the SDK knows where a device was, also after it left
    } else if (!view.present || !view.orvo) {
        code = NYVEL_ERR_DEVICE_NOT_CONNECTED;
    } else {
        code = view.orvo->GetOption(name, value);
    }
    if (code != NYVEL_OK)
        return Fail(code, QStringLiteral("Option %1: %2").arg(name, ErrorText(code)));
    return CopyOption(value, buffer, size);
}

std::uint32_t OrvoSimulator::SetOption(NYVEL_Device_* device, const char* key, const char* value)
{
    Lock lock(mMutex);
    if (!mBench.Known(device) || !key || !value)
        return Fail(NYVEL_ERR_INVALID_ARGUMENT, ErrorText(NYVEL_ERR_INVALID_ARGUMENT));
    const QString name = Text(key);
    Record(device->path, QStringLiteral("NYVEL_SetOption"), { name, Text(value) });
    const bool tableKey = device->table && name.startsWith(cTablePrefix);
    View view;
    // CheckDevice rather than Enter, as the call is already recorded. A prefixed key needs the
    // table open, another key the Orvo.
    if (const auto code = CheckDevice(lock, device, "NYVEL_SetOption", view, !tableKey, true, name))
        return *code;
    const std::uint32_t code = tableKey
        ? view.table->SetOption(name.mid(cTablePrefix.size()), Text(value))
        : view.orvo->SetOption(name, Text(value));
    return Fail(code, QStringLiteral("Option %1: %2").arg(name, ErrorText(code)));
}

std::uint32_t OrvoSimulator::Calibrate(NYVEL_Device_* device)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(lock, device, "NYVEL_Calibrate", view, true, true))
        return *code;
    if (view.table) {
        const Bench::TablePoint at = view.table->Position();
        // At 110.9/120.6 the offsets 0.7 and 0.6 give a distance of 0.92, which is near enough;
        // offsets of 0.8 and 0.7 give 1.06 and are refused.
        if (std::hypot(at.x - cTableWhiteTile.x, at.y - cTableWhiteTile.y) > cWhiteTileReach)
            return Fail(NYVEL_ERR_NOT_ON_WHITE_TILE, ErrorText(NYVEL_ERR_NOT_ON_WHITE_TILE));
    }
    if (view.orvo->Mode().isEmpty())
        return Fail(NYVEL_ERR_NO_MEASUREMODE, ErrorText(NYVEL_ERR_NO_MEASUREMODE));
    const QString path = view.orvo->Usb().path;
    if (view.orvo->PrecisionCalibration()
        && mControl.Knob(path, cKnobLampRestore, false).toBool()) {
        // Posted ahead of the wait it announces. With the default calibration time the two waits
        // add up to 3300 ms.
        mEvents.Post(device, NYVEL_EVENT_LAMP_RESTORE);
        Bench::SdkCalls::Busy(lock, cLampRestoreMilliseconds);
    }
    Bench::SdkCalls::Busy(lock, mControl.Knob(path, cKnobCalibrationMilliseconds, 300).toUInt());
    // The Orvo may have left or been closed during the wait, so the earlier view is replaced
    // before it is used again. Trigger does the same after Measure.
    view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return Fail(NYVEL_ERR_DEVICE_NOT_CONNECTED, ErrorText(NYVEL_ERR_DEVICE_NOT_CONNECTED));
    const std::uint32_t code = view.orvo->Calibrate();
    if (code == NYVEL_OK)
        mHands.Calibrated(*view.orvo, device);
    return Fail(code, ErrorText(NYVEL_ERR_NO_MEASUREMODE));
}

std::uint32_t OrvoSimulator::Trigger(NYVEL_Device_* device)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(lock, device, "NYVEL_TriggerMeasurement", view, true, true))
        return *code;
    if (view.orvo->Mode().isEmpty())
        return Fail(NYVEL_ERR_NO_MEASUREMODE, ErrorText(NYVEL_ERR_NO_MEASUREMODE));
    if (!view.orvo->IsCalibrated())
        return Fail(NYVEL_ERR_NOT_CALIBRATED, ErrorText(NYVEL_ERR_NOT_CALIBRATED));
    const QString path = view.orvo->Usb().path;
    const bool emission = view.orvo->Mode() == QLatin1String("EmissionSpot");
    const double drift = mControl.Knob(path, cKnobLampDriftPerHour, 0.3).toDouble();
    const QColor shown = Measure(lock, path, emission);
    view = mBench.Look(device);
    if (!view.present || !view.orvo || !view.orvo->IsOpen())
        return Fail(NYVEL_ERR_DEVICE_NOT_CONNECTED, ErrorText(NYVEL_ERR_DEVICE_NOT_CONNECTED));
    if (emission)
        view.orvo->MeasureScreen(shown);
    else
        view.orvo->MeasureWhiteTile(drift);
    TakeMeasurement(path, *view.orvo);
    return NYVEL_OK;
}

std::uint32_t OrvoSimulator::GetTriStimulus(
    NYVEL_Device_* device, float* values, std::uint32_t index)
{
    return Readout(device, "NYVEL_GetTriStimulus", values, index, false);
}

std::uint32_t OrvoSimulator::GetSpectrum(
    NYVEL_Device_* device, float* spectrum, std::uint32_t index)
{
    return Readout(device, "NYVEL_GetSpectrum", spectrum, index, true);
}

// Index 0, the last measurement, is the one index accepted. Another index or a null values pointer
// is refused as an invalid argument, though the call is still recorded with its index.
std::uint32_t OrvoSimulator::Readout(
    NYVEL_Device_* device, const char* function, float* values, std::uint32_t index, bool spectrum)
{
    Lock lock(mMutex);
    View view;
    if (const auto code = Enter(lock, device, function, view, true, true,
            { QString::number(index) }, !values || index != 0))
        return *code;
    return CopyMeasured(*view.orvo, spectrum, values);
}

} // namespace Korvel::Sdk::Orvo
