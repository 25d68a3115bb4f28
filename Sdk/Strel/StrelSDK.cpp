#include "Sdk/Strel/StrelSDK.h"

#include "Sdk/Bench/HandlelessSdk.h"
#include "Sdk/Strel/StrelControl.h"

#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QMutexLocker>

using Korvel::Sdk::Bench::HandlelessSdk;
using Korvel::Sdk::Bench::UsbInstrument;

namespace {

const char* const cVersion[] = { "5", "1", "3", "2207" };
constexpr int cInvalidArgument = 10;
constexpr int cNotConnected = 12;

struct Sdk
{
    HandlelessSdk bench { Korvel::Sdk::Strel::Control(), Korvel::Utilities::USB::cUSB_Strel };

    static Sdk& Instance()
    {
        static Sdk sdk;
        return sdk;
    }

    // What the simulated chart reader answers; nothing for a key it does not know.
    std::optional<QString> Simulated(
        const std::optional<UsbInstrument>& instrument, const QString& key) const
    {
        const QStringList versionKeys
            = { "VersionMajor", "VersionMinor", "VersionRevision", "VersionBuild" };
        if (versionKeys.contains(key))
            return QString::fromLatin1(cVersion[versionKeys.indexOf(key)]);
        if (key == QLatin1String("ExtendedErrorInformation"))
            return bench.LastErrorText();
        if (key == QLatin1String("LastErrorCode"))
            return QString::number(bench.LastErrorCode());
        if (instrument && key == QLatin1String("SerialNumber"))
            return instrument->serial;
        return std::nullopt;
    }
};

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

extern "C" {

const char* STREL_GetOption(const char* key)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    if (!key)
        return nullptr;
    sdk.bench.Record(QStringLiteral("STREL_GetOption(%1)").arg(Text(key)));
    const auto instrument = sdk.bench.Instrument();
    auto value = sdk.bench.Override(instrument, Text(key));
    if (!value)
        value = sdk.Simulated(instrument, Text(key));
    if (!value) {
        sdk.bench.Fail(cInvalidArgument, QStringLiteral("unknown option %1").arg(Text(key)));
        return nullptr;
    }
    return sdk.bench.HandOut(Text(key), *value);
}

int STREL_SetOption(const char* key, const char* value)
{
    Sdk& sdk = Sdk::Instance();
    QMutexLocker lock(&sdk.bench.Mutex());
    return int(sdk.bench.SetOption(
        QStringLiteral("STREL_SetOption"), key, value, { cInvalidArgument, cNotConnected }));
}

} // extern "C"
