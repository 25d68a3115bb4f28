/*
 * Answers the colorimeter's C calls from a simulation built on one process-wide Sdk object, which
 * holds the bench, the chosen USB ids and the open instrument. Each call locks the bench's mutex
 * first; all but the serial number query then go through Begin, which records the call and may
 * answer it at once. The ids must be set before opening, and opening must succeed before anything
 * can be measured. Calls that wait or read the screen give up the lock meanwhile, so they check
 * afterwards that the instrument is still there.
 */
#include "Sdk/Cadro/CadroSDK.h"

#include "Sdk/Bench/HandlelessSdk.h"
#include "Sdk/Bench/ScreenProbe.h"
#include "Sdk/Bench/UsbBus.h"
#include "Sdk/Cadro/CadroControl.h"
#include "Sdk/Cadro/CadroInstrument.h"

#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <cstring>

using Korvel::Sdk::Bench::HandlelessSdk;
using Korvel::Sdk::Bench::ScreenProbe;
using Korvel::Sdk::Bench::UsbBus;
using Korvel::Sdk::Bench::UsbInstrument;
using Korvel::Utilities::Time::Timing;
using namespace Korvel::Sdk::Cadro;

namespace {

const char* const cToolkitRev = "4.6.2";
constexpr std::size_t cToolkitRevSize = 128;
constexpr std::size_t cFirmwareSize = 8;
// The codes the simulated instruments accept, the same as the program's default settings.
const char* const cStandardAccessCode = "Qk7w";
const char* const cNimoAccessCode = "Nm3x";
// The caller's code has no terminating zero, so exactly this many bytes are compared; a string
// function would read past its end.
constexpr std::size_t cAccessCodeLength = 4;

// Copies the text into a buffer of that size, with its terminating zero only when it fits, as
// the SDK does into the buffers whose size its callers do not pass.
void Fill(char* buffer, std::size_t size, const QByteArray& text)
{
    // Clearing the whole buffer pads and terminates a shorter text: in 8 bytes, a text of 5 leaves
    // three zeros, while one of 8 or more fills them all.
    std::memset(buffer, 0, size);
    std::memcpy(buffer, text.constData(), std::min<std::size_t>(text.size(), size));
}

// Begin and Open do not lock, though Open may reset the open instrument, so the caller must hold
// bench.Mutex().
struct Sdk
{
    HandlelessSdk bench { Control(), Korvel::Utilities::USB::cUSB_Glimo2 };
    int vendor = 0;
    int product = 0;
    std::optional<UsbInstrument> open;

    static Sdk& Instance()
    {
        // Built once, at the first call; the mutex that the C functions lock lives inside it.
        static Sdk sdk;
        return sdk;
    }

    // The open instrument, while it is still on the bus.
    std::optional<CadroInstrument> Open()
    {
        // A pulled instrument is noticed at the next call that asks. From then on it counts as
        // closed, and plugging it in again is not enough: the program must open it anew.
        if (open && !UsbBus::IsPresent(open->path))
            open.reset();
        if (!open)
            return std::nullopt;
        return CadroInstrument(*open, bench.Control());
    }

    // Records the call; an injected result, or the instrument not being open when the call
    // needs it, answers in place of the simulation.
    std::optional<int64_t> Begin(
        const char* function, bool needsOpen, const QStringList& arguments = {})
    {
        // Recorded ahead of the checks, so calls that fail are listed too, for example as
        // "cadroSelectCalibration(1)".
        bench.Record(QStringLiteral("%1(%2)").arg(
            QString::fromLatin1(function), arguments.join(QStringLiteral(", "))));
        // An injected result wins even over the instrument not being open. It is cut to 32 bits
        // with its sign, so 0xFFFFFFFF comes back as -1. An injected 0 also ends the call, with
        // its outputs left unwritten.
        if (const auto code = bench.TakeResult(QString::fromLatin1(function)))
            return int64_t(int32_t(*code));
        if (needsOpen && !Open())
            return int64_t(cadroErrorNotOpen);
        return std::nullopt;
    }
};

// The colour the screen shows under the open colorimeter, read with the SDK unlocked: the
// screen is read on the GUI thread, which must not find the SDK locked meanwhile.
QColor ShownColour(QMutexLocker<QMutex>& lock, const CadroInstrument& instrument)
{
    const QPoint spot = instrument.MeasuringSpot();
    lock.unlock();
    const QColor shown = ScreenProbe::ColourAt(spot);
    lock.relock();
    return shown;
}

// The instrument is busy for that long; it may be pulled meanwhile.
bool Busy(QMutexLocker<QMutex>& lock, unsigned long milliseconds)
{
    // Other calls, such as a close, can get in during the sleep, so the state is looked up afresh
    // after relocking.
    lock.unlock();
    Timing::Sleep(milliseconds);
    lock.relock();
    return Sdk::Instance().Open().has_value();
}

} // namespace

extern "C" {

// Only stores the ids: they are not checked before cadroOpenUSBChromaPW, and an instrument already
// open stays open.
int64_t cadroSetVendorProduct(int vendor, int product)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin(
            "cadroSetVendorProduct", false, { QString::number(vendor), QString::number(product) }))
        return *answer;
    sdk.vendor = vendor;
    sdk.product = product;
    return 0;
}

int64_t cadroOpenUSBChromaPW(char* firmware, const char* accessCode)
{
    // The access code is a secret: it is neither recorded nor reported.
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroOpenUSBChromaPW", false))
        return *answer;
    if (!firmware || !accessCode)
        return cadroErrorArgument;
    const auto id = Korvel::Utilities::USB::IdentifierOfType(Korvel::Utilities::USB::cUSB_Glimo2);
    const QList<UsbInstrument> found = UsbBus::Find(sdk.vendor, sdk.product);
    // Both ids must be those of this device type. With several such instruments on the bus, the
    // first one found is opened.
    if (sdk.vendor != id.vendorId || sdk.product != id.productId || found.isEmpty())
        return cadroErrorNoDevice;
    const CadroInstrument instrument(found.first(), sdk.bench.Control());
    // Which code counts depends on the instrument found, so a missing device is reported ahead of
    // a wrong code.
    const char* accepted = instrument.IsNimo() ? cNimoAccessCode : cStandardAccessCode;
    if (std::memcmp(accessCode, accepted, cAccessCodeLength) != 0)
        return cadroErrorAccessCode;
    // Assigned only after every check has passed, so a failed attempt leaves an instrument opened
    // earlier as it was.
    sdk.open = instrument.Usb();
    Fill(firmware, cFirmwareSize, instrument.Firmware());
    return 0;
}

int64_t cadroCloseCalibrator(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    // Closing needs an open instrument, so a second close in a row returns cadroErrorNotOpen.
    if (const auto answer = sdk.Begin("cadroCloseCalibrator", true))
        return *answer;
    sdk.open.reset();
    return 0;
}

int64_t cadroGetDevicePath(char* buffer, int64_t size)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroGetDevicePath", true, { QString::number(size) }))
        return *answer;
    // A size below 1 must be refused before the subtraction below, where 0 - 1 would wrap to a
    // huge length.
    if (!buffer || size < 1)
        return cadroErrorArgument;
    const QByteArray path = sdk.open->path.toLatin1();
    // One byte is kept for the terminating zero, so a longer path is cut: size 10 gives at most 9
    // characters, size 1 an empty text.
    const std::size_t length = std::min<std::size_t>(path.size(), std::size_t(size) - 1);
    std::memcpy(buffer, path.constData(), length);
    buffer[length] = 0;
    return 0;
}

// The result is an unsigned serial number with no room for error codes, so Begin is bypassed:
// injected results do not apply, and 0 means that no instrument is open.
uint64_t cadroGetCalibratorSerialNumber(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    sdk.bench.Record(QStringLiteral("cadroGetCalibratorSerialNumber()"));
    const auto instrument = sdk.Open();
    return instrument ? instrument->SerialNumber() : 0;
}

int64_t cadroSupportsFunction(int function)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer
        = sdk.Begin("cadroSupportsFunction", false, { QString::number(function) }))
        return *answer;
    const auto instrument = sdk.Open();
    // With no instrument open the answer is 0, the same as for an unsupported function, and not an
    // error.
    return instrument && instrument->Supports(function) ? 1 : 0;
}

int64_t cadroSelectCalibration(int kind)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroSelectCalibration", true, { QString::number(kind) }))
        return *answer;
    // The kind is only checked, not stored, so it does not change later measurements.
    return kind == 0 || kind == 1 ? 0 : cadroErrorArgument;
}

int64_t cadroSetDarkCurrentEx(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroSetDarkCurrentEx", true))
        return *answer;
    const CadroInstrument instrument = *sdk.Open();
    if (!instrument.Supports(cadroFunctionDarkCurrent))
        return cadroErrorArgument;
    if (!Busy(lock, instrument.CalibrationMilliseconds()))
        return cadroErrorNotOpen;
    // Light on the sensor is reported only after the full calibration time, as late as a success
    // would be.
    return instrument.SensorLight() ? cadroErrorSensorLight : 0;
}

int64_t cadroMeasMonFreqAndSetIntTime(int periods, int64_t* refreshRate)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer
        = sdk.Begin("cadroMeasMonFreqAndSetIntTime", true, { QString::number(periods) }))
        return *answer;
    const CadroInstrument instrument = *sdk.Open();
    if (periods < 1 || !instrument.Supports(cadroFunctionRefreshRate))
        return cadroErrorArgument;
    // The flicker of a lit patch, timed over the periods.
    const QColor shown = ShownColour(lock, instrument);
    const int rate = instrument.RefreshRate();
    // Returns without the wait below, and keeps a rate of 0 from becoming its divisor.
    if (!CadroInstrument::Flickers(shown) || rate < 1)
        return cadroErrorRefreshRate;
    // The time the periods take, in whole milliseconds: 30 periods at a rate of 75 take 1000 * 30
    // / 75 = 400.
    if (!Busy(lock, 1000ul * periods / rate))
        return cadroErrorNotOpen;
    if (refreshRate)
        *refreshRate = rate;
    return 0;
}

int64_t cadroAutoMeasureYxy(int count, double* values)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroAutoMeasureYxy", true, { QString::number(count) }))
        return *answer;
    if (count < 1 || !values)
        return cadroErrorArgument;
    const CadroInstrument instrument = *sdk.Open();
    // Read before the wait, so a patch that changes during the measurement does not alter the
    // result.
    const QColor shown = ShownColour(lock, instrument);
    if (!Busy(lock, instrument.MeasurementMilliseconds()))
        return cadroErrorNotOpen;
    // Asked for only once the wait has succeeded, so an instrument pulled meanwhile does not use
    // up a scripted measurement.
    const auto scripted
        = sdk.bench.Control().TakeMeasurement(instrument.Usb().path, QLatin1String(cYxyKind));
    const auto light = CadroInstrument::Yxy(shown);
    // Three values are written whatever the count is, so the array must hold three. A scripted
    // measurement of any other size gives way to the simulated light.
    for (int i = 0; i < 3; ++i)
        values[i] = scripted && scripted->size() == 3 ? double(scripted->at(i)) : light[i];
    return 0;
}

int64_t cadroGetToolkitRev(char* buffer)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroGetToolkitRev", false))
        return *answer;
    if (!buffer)
        return cadroErrorArgument;
    const QString text = sdk.bench.Override(std::nullopt, QLatin1String(cOptionToolkitRev))
                             .value_or(QString::fromLatin1(cToolkitRev));
    // Fill clears all 128 bytes even for a short text, so the caller's buffer must really be that
    // large.
    Fill(buffer, cToolkitRevSize, text.toLatin1());
    return 0;
}

} // extern "C"
