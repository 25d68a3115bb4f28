#include "Sdk/Bench/HandlelessSdk.h"

#include "Sdk/Bench/UsbBus.h"
#include "Utilities/USB/USBIdentifiers.h"

namespace Korvel::Sdk::Bench {

HandlelessSdk::HandlelessSdk(BenchControl& control, int deviceType)
    : mControl(control)
    , mDeviceType(deviceType)
{
}

QMutex& HandlelessSdk::Mutex()
{
    return mMutex;
}

BenchControl& HandlelessSdk::Control()
{
    return mControl;
}

std::optional<UsbInstrument> HandlelessSdk::Instrument() const
{
    const auto id = Utilities::USB::IdentifierOfType(mDeviceType);
    const QList<UsbInstrument> found = UsbBus::Find(id.vendorId, id.productId);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

void HandlelessSdk::Record(const QString& call)
{
    mControl.Record(BenchControl::cGlobal, call);
}

std::optional<std::uint32_t> HandlelessSdk::TakeResult(const QString& function, const QString& key)
{
    return mControl.TakeResult(BenchControl::cGlobal, function, key);
}

std::optional<QString> HandlelessSdk::Override(
    const std::optional<UsbInstrument>& instrument, const QString& key) const
{
    if (instrument) {
        if (const auto value = mControl.Option(instrument->path, key))
            return value;
    }
    if (const auto value = mControl.Option(BenchControl::cGlobal, key))
        return value;
    if (mSettings.contains(key))
        return mSettings.value(key);
    return std::nullopt;
}

void HandlelessSdk::Set(const QString& key, const QString& value)
{
    mSettings.insert(key, value);
}

void HandlelessSdk::Reset()
{
    mSettings.clear();
}

const char* HandlelessSdk::HandOut(const QString& key, const QString& text)
{
    QByteArray& kept = mTexts[key];
    kept = text.toUtf8();
    return kept.constData();
}

} // namespace Korvel::Sdk::Bench
