#include "Sdk/Dablo/DabloSDK.h"

#include "Sdk/Bench/HandlelessSdk.h"
#include "Sdk/Dablo/DabloControl.h"

#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QMutexLocker>

using Korvel::Sdk::Bench::HandlelessSdk;
using Korvel::Sdk::Bench::UsbInstrument;

namespace {

const char* const cSdkVersion = "2.4.0.1320";
const char* const cMeasurementModes
    = "SingleReflectance;SingleEmission;SingleAmbientLight;ScanningReflectance";

struct Sdk
{
    HandlelessSdk bench { Korvel::Sdk::Dablo::Control(), Korvel::Utilities::USB::cUSB_Dablo };

    static Sdk& Instance()
    {
        static Sdk sdk;
        return sdk;
    }

    // What the simulated instrument answers; empty for what it does not know.
    QString Simulated(const std::optional<UsbInstrument>& instrument, const QString& key) const
    {
        if (key == QLatin1String("SDKVersion"))
            return QString::fromLatin1(cSdkVersion);
        if (key == QLatin1String("LastErrorText"))
            return bench.LastErrorText();
        if (key == QLatin1String("LastErrorNumber"))
            return QString::number(bench.LastErrorCode());
        if (!instrument)
            return QString();
        if (key == QLatin1String("SerialNumber"))
            return instrument->serial;
        if (key == QLatin1String("AvailableMeasurementModes"))
            return QString::fromLatin1(cMeasurementModes);
        return QString();
    }
};

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

extern "C" {

const char* DABLO_GetOption(const char* key)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (!key)
        return "";
    sdk.bench.Record(QStringLiteral("DABLO_GetOption(%1)").arg(Text(key)));
    const auto instrument = sdk.bench.Instrument();
    const QString value
        = sdk.bench.Override(instrument, Text(key)).value_or(sdk.Simulated(instrument, Text(key)));
    return sdk.bench.HandOut(Text(key), value);
}

DABLO_ResultType DABLO_SetOption(const char* key, const char* value)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    return sdk.bench.SetOption(QStringLiteral("DABLO_SetOption"), key, value,
        { DABLO_InvalidArgument, DABLO_DeviceNotConnected });
}

DABLO_ResultType DABLO_IsConnected(void)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (const auto code = sdk.bench.TakeResult(QStringLiteral("DABLO_IsConnected")))
        return *code;
    return sdk.bench.Instrument() ? DABLO_Success : DABLO_DeviceNotConnected;
}

} // extern "C"
