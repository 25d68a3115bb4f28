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
    // The text as a C string that stays valid until the key is handed out again.
    const char* HandOut(const QString& key, const QString& text);

private:
    BenchControl& mControl;
    int mDeviceType;
    QMutex mMutex;
    QHash<QString, QString> mSettings;
    QHash<QString, QByteArray> mTexts;
};

} // namespace Korvel::Sdk::Bench
