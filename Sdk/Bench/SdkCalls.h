#pragma once

#include "Sdk/Bench/BenchControl.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace Korvel::Sdk::Bench {

// What the simulated SDKs with device handles do around every call: record it for the tests,
// answer an injected result, keep the last failure for the error options, and hand out texts
// that stay valid. Not thread-safe: the simulator's mutex guards it.
class SdkCalls
{
public:
    using ErrorText = std::function<QString(std::uint32_t code)>;

    SdkCalls(BenchControl& control, ErrorText errorText);

    // Records "function(arguments, ...)" at the path.
    void Record(const QString& path, const QString& function, const QStringList& arguments);
    // Keeps a failure (a code other than 0) as the last error; returns the code.
    std::uint32_t Fail(std::uint32_t code, const QString& text);
    // The same with the SDK's own text of the code.
    std::uint32_t Fail(std::uint32_t code);
    // The result injected for the call at the first path that has one, kept as the last error.
    std::optional<std::uint32_t> Injected(
        const QStringList& paths, const QString& function, const QString& key = QString());
    // The SDK's error options "LastErrorText" and "LastErrorNumber"; nothing for other keys.
    std::optional<QString> ErrorOption(const QString& key) const;
    void ClearError();
    // The text as a C string that stays valid until the key is handed out again.
    const char* HandOut(const QString& key, const QString& text);

    // Works for that many clock milliseconds with the simulator's mutex released.
    static void Busy(std::unique_lock<std::mutex>& lock, unsigned long milliseconds);

private:
    BenchControl& mControl;
    ErrorText mErrorText;
    QString mLastErrorText;
    std::uint32_t mLastErrorNumber = 0;
    QHash<QString, QByteArray> mTexts;
};

} // namespace Korvel::Sdk::Bench
