/*
 * Does the bookkeeping around a simulated SDK call. Record logs the call through the control, and
 * Injected looks there for a result that replaces the call's own. Failures end in the two-argument
 * Fail, whose text and number ErrorOption reports until another failure or ClearError replaces
 * them.
 */
#include "Sdk/Bench/SdkCalls.h"

#include "Utilities/System/Timing.h"

namespace Korvel::Sdk::Bench {

SdkCalls::SdkCalls(BenchControl& control, ErrorText errorText)
    : mControl(control)
    , mErrorText(std::move(errorText))
{
}

void SdkCalls::Record(const QString& path, const QString& function, const QStringList& arguments)
{
    mControl.Record(path,
        function + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

std::uint32_t SdkCalls::Fail(std::uint32_t code, const QString& text)
{
    // A code of 0 leaves the earlier error readable, so a success does not wipe it.
    if (code != 0) {
        mLastErrorText = text;
        mLastErrorNumber = code;
    }
    return code;
}

std::uint32_t SdkCalls::Fail(std::uint32_t code)
{
    return code == 0 ? code : Fail(code, mErrorText(code));
}

std::optional<std::uint32_t> SdkCalls::Injected(
    const QStringList& paths, const QString& function, const QString& key)
{
    for (const QString& path : paths) {
        // An injected 0 counts as a result too: it ends the search and is returned without
        // touching the last error.
        if (const auto code = mControl.TakeResult(path, function, key))
            return Fail(*code, QStringLiteral("%1 failed (%2)").arg(function, mErrorText(*code)));
    }
    return std::nullopt;
}

std::optional<QString> SdkCalls::ErrorOption(const QString& key) const
{
    if (key == QLatin1String("LastErrorText"))
        return mLastErrorText;
    if (key == QLatin1String("LastErrorNumber"))
        return QString::number(mLastErrorNumber);
    return std::nullopt;
}

void SdkCalls::ClearError()
{
    mLastErrorText.clear();
    mLastErrorNumber = 0;
}

const char* SdkCalls::HandOut(const QString& key, const QString& text)
{
    QByteArray& kept = mTexts[key];
    // The hash owns the bytes, so the pointer outlives the text passed in; storing under the same
    // key again invalidates it.
    kept = text.toUtf8();
    return kept.constData();
}

void SdkCalls::Busy(std::unique_lock<std::mutex>& lock, unsigned long milliseconds)
{
    // The caller must hold the lock on entry. Other calls may change the simulator's state during
    // the sleep, so check again whatever was read before.
    lock.unlock();
    Korvel::Utilities::Time::Timing::Sleep(milliseconds);
    lock.lock();
}

} // namespace Korvel::Sdk::Bench
