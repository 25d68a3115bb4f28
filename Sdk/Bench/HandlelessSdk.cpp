/*
 * Carries out the option calls of a simulated SDK that has no device handles. SetOption records
 * the call, lets an injected result answer first, and otherwise stores the value that Override
 * later returns. Failures pass through Fail, which keeps the last error. Nothing here locks: the
 * caller holds Mutex() across the whole call, including the methods called from within.
 */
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
    // The bus is asked on every call, so a newly plugged or removed instrument counts from the
    // next call on.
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
    // Testing for the key keeps a value set to empty text apart from one never set.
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
    // The texts in mTexts stay, so pointers from HandOut outlive a reset.
    mSettings.clear();
}

std::uint32_t HandlelessSdk::SetOption(
    const QString& function, const char* key, const char* value, const OptionCodes& codes)
{
    // Checked before Record, so a call with a null argument leaves no record.
    if (!key || !value)
        return Fail(codes.invalidArgument, QStringLiteral("invalid argument"));
    const QString name = QString::fromUtf8(key);
    const QString text = QString::fromUtf8(value);
    Record(QStringLiteral("%1(%2, %3)").arg(function, name, text));
    if (const auto code = TakeResult(function, name))
        return Fail(*code, QStringLiteral("option %1 refused").arg(name));
    // Handled before the instrument check, so a reset succeeds with an empty bus.
    if (name == QLatin1String("Reset")) {
        if (text != QLatin1String("All"))
            return Fail(codes.invalidArgument, QStringLiteral("unknown reset"));
        Reset();
        return 0;
    }
    if (!Instrument())
        return Fail(codes.notConnected, QStringLiteral("device not connected"));
    Set(name, text);
    return 0;
}

std::uint32_t HandlelessSdk::Fail(std::uint32_t code, const QString& text)
{
    // Success does not clear these, so the last failure stays readable after later calls that
    // succeed.
    mLastErrorText = text;
    mLastErrorCode = code;
    return code;
}

QString HandlelessSdk::LastErrorText() const
{
    return mLastErrorText;
}

std::uint32_t HandlelessSdk::LastErrorCode() const
{
    return mLastErrorCode;
}

const char* HandlelessSdk::HandOut(const QString& key, const QString& text)
{
    // The pointer is to the byte array's own heap data, which stays put when other keys are added
    // to the hash; only a new text for this key replaces it.
    QByteArray& kept = mTexts[key];
    kept = text.toUtf8();
    return kept.constData();
}

} // namespace Korvel::Sdk::Bench
