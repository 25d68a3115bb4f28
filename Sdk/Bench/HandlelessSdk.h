#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/UsbInstrument.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <cstdint>
#include <optional>

namespace Korvel::Sdk::Bench {

// What the stand-ins of the SDKs without device handles share (Dablo, Strel, colorimeter):
// they work on the first instrument of their model on the bus, keep the options the program
// set, and hand out option texts that stay valid until the same key is read again. Callers hold
// Mutex() around every use.
class HandlelessSdk
{
public:
    HandlelessSdk(BenchControl& control, int deviceType);

    // A C string of the SDK's interface (UTF-8; null reads as empty).
    static QString Text(const char* text) { return QString::fromUtf8(text); }

    QMutex& Mutex();
    BenchControl& Control();
    // The instrument the SDK works on now.
    std::optional<UsbInstrument> Instrument() const;

    void Record(const QString& call);
    // The injected result of the call (under cGlobal), if any.
    std::optional<std::uint32_t> TakeResult(
        const QString& function, const QString& key = QString());

    // A test's override (for the instrument's path, then cGlobal), else what the program set.
    std::optional<QString> Override(
        const std::optional<UsbInstrument>& instrument, const QString& key) const;
    void Set(const QString& key, const QString& value);
    // Forgets what the program set.
    void Reset();

    // The SDK's own codes for what its option setter refuses.
    struct OptionCodes
    {
        std::uint32_t invalidArgument;
        std::uint32_t notConnected;
    };
    // The option setter named function: records the call, answers an injected result, forgets
    // the program's settings on "Reset" to "All", and keeps a value only while an instrument is
    // there. Returns the result code, 0 for success; a failure is kept as the last error.
    std::uint32_t SetOption(
        const QString& function, const char* key, const char* value, const OptionCodes& codes);
    // Keeps the failure as the last error, for the SDK's error options; returns code.
    std::uint32_t Fail(std::uint32_t code, const QString& text);
    QString LastErrorText() const;
    std::uint32_t LastErrorCode() const;

    // The text as a C string that stays valid until the key is handed out again.
    const char* HandOut(const QString& key, const QString& text);

private:
    BenchControl& mControl;
    int mDeviceType;
    QMutex mMutex;
    QHash<QString, QString> mSettings;
    QHash<QString, QByteArray> mTexts;
    QString mLastErrorText;
    std::uint32_t mLastErrorCode = 0;
};

} // namespace Korvel::Sdk::Bench
