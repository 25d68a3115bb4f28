#include "Sdk/Cadro/CadroSDK.h"

#include "Sdk/Bench/HandlelessSdk.h"
#include "Sdk/Bench/UsbBus.h"
#include "Sdk/Cadro/CadroControl.h"

#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QMutexLocker>
#include <QStringList>

#include <cstring>

namespace Bench = Korvel::Sdk::Bench;
using Korvel::Sdk::Bench::HandlelessSdk;
using Korvel::Sdk::Bench::UsbBus;
using Korvel::Sdk::Bench::UsbInstrument;
using namespace Korvel::Sdk::Cadro;

namespace {

const char* const cToolkitRev = "4.6.2";
constexpr std::size_t cToolkitRevSize = 128;
constexpr std::size_t cFirmwareSize = 8;
// The codes the simulated instruments accept, the same as the program's default settings.
const char* const cStandardAccessCode = "Qk7w";
const char* const cNimoAccessCode = "Nm3x";
constexpr std::size_t cAccessCodeLength = 4;
// A white screen: Y in cd/m², chromaticity of D65.
constexpr double cWhiteScreen[3] = { 150.0, 0.3127, 0.3290 };

struct Sdk
{
    HandlelessSdk bench { Control(), Korvel::Utilities::USB::cUSB_Glimo2 };
    int vendor = 0;
    int product = 0;
    std::optional<UsbInstrument> open;

    static Sdk& Instance()
    {
        static Sdk sdk;
        return sdk;
    }

    // The open instrument, while it is still on the bus.
    bool IsOpen()
    {
        if (open && !UsbBus::IsPresent(open->path))
            open.reset();
        return open.has_value();
    }

    // Records the call; an injected result, or the instrument not being open when the call
    // needs it, answers in place of the simulation.
    std::optional<int64_t> Begin(const char* function, bool needsOpen)
    {
        bench.Record(QString::fromLatin1(function) + QStringLiteral("()"));
        if (const auto code = bench.TakeResult(QString::fromLatin1(function)))
            return int64_t(int32_t(*code));
        if (needsOpen && !IsOpen())
            return int64_t(cadroErrorNotOpen);
        return std::nullopt;
    }

    QVariant Knob(const char* name, const QVariant& fallback)
    {
        return open ? bench.Control().Knob(open->path, QString::fromLatin1(name), fallback)
                    : fallback;
    }
};

} // namespace

extern "C" {

int64_t cadroSetVendorProduct(int vendor, int product)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroSetVendorProduct", false))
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
    if (sdk.vendor != id.vendorId || sdk.product != id.productId || found.isEmpty())
        return cadroErrorNoDevice;
    const UsbInstrument& instrument = found.first();
    const bool nimo = sdk.bench.Control()
                          .Knob(instrument.path, QString::fromLatin1(cKnobEdition), "Standard")
                          .toString()
        == QLatin1String("Nimo");
    const char* accepted = nimo ? cNimoAccessCode : cStandardAccessCode;
    if (std::memcmp(accessCode, accepted, cAccessCodeLength) != 0)
        return cadroErrorAccessCode;
    sdk.open = instrument;
    const QByteArray text = sdk.Knob(cKnobFirmware, "2.10").toString().toLatin1();
    std::memset(firmware, 0, cFirmwareSize);
    std::memcpy(firmware, text.constData(), std::min<std::size_t>(text.size(), cFirmwareSize));
    return 0;
}

int64_t cadroCloseCalibrator(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroCloseCalibrator", true))
        return *answer;
    sdk.open.reset();
    return 0;
}

int64_t cadroGetDevicePath(char* buffer, int64_t size)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroGetDevicePath", true))
        return *answer;
    if (!buffer || size < 1)
        return cadroErrorArgument;
    const QByteArray path = sdk.open->path.toLatin1();
    const std::size_t length = std::min<std::size_t>(path.size(), std::size_t(size) - 1);
    std::memcpy(buffer, path.constData(), length);
    buffer[length] = 0;
    return 0;
}

uint64_t cadroGetCalibratorSerialNumber(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    sdk.bench.Record(QStringLiteral("cadroGetCalibratorSerialNumber()"));
    return sdk.IsOpen() ? sdk.open->serial.toULongLong() : 0;
}

int64_t cadroSupportsFunction(int function)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroSupportsFunction", true))
        return *answer;
    const QStringList functions = sdk.Knob(cKnobFunctions, "1,3,4").toString().split(',');
    return functions.contains(QString::number(function)) ? 1 : 0;
}

int64_t cadroSelectCalibration(int kind)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroSelectCalibration", true))
        return *answer;
    return kind == 0 || kind == 1 ? 0 : cadroErrorArgument;
}

int64_t cadroSetDarkCurrentEx(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroSetDarkCurrentEx", true))
        return *answer;
    return 0;
}

int64_t cadroMeasMonFreqAndSetIntTime(int periods, int64_t* refreshRate)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroMeasMonFreqAndSetIntTime", true))
        return *answer;
    if (periods < 1)
        return cadroErrorArgument;
    if (refreshRate)
        *refreshRate = sdk.Knob(cKnobRefreshRate, 60).toLongLong();
    return 0;
}

int64_t cadroAutoMeasureYxy(int count, double* values)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto answer = sdk.Begin("cadroAutoMeasureYxy", true))
        return *answer;
    if (count < 1 || !values)
        return cadroErrorArgument;
    const auto next = sdk.bench.Control().TakeMeasurement(sdk.open->path, QStringLiteral("Yxy"));
    for (int i = 0; i < 3; ++i)
        values[i] = next && next->size() == 3 ? double(next->at(i)) : cWhiteScreen[i];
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
    const QByteArray text = sdk.bench.Override(std::nullopt, QStringLiteral("ToolkitRev"))
                                .value_or(QString::fromLatin1(cToolkitRev))
                                .toLatin1()
                                .left(cToolkitRevSize - 1);
    std::memcpy(buffer, text.constData(), text.size() + 1);
    return 0;
}

} // extern "C"
