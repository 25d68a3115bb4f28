/*
 * Holds, per instrument path, what a test has set and which calls were recorded, behind one mutex.
 * Setters create the instrument's entry on first use, so the order of setting up and connecting
 * does not matter; the queries leave unknown paths alone and answer with a default or nothing.
 * Injected results and measurements are used up as they are taken, while options, knobs and the
 * memory image stay until changed or reset. Callbacks are copied under the mutex and run after it
 * is released.
 */
#include "Sdk/Bench/BenchControl.h"

#include <QMutexLocker>

namespace Korvel::Sdk::Bench {

const QString BenchControl::cGlobal;

void BenchControl::SetOption(const QString& path, const QString& key, const QString& value)
{
    QMutexLocker lock(&mMutex);
    mInstruments[path].options.insert(key, value);
}

void BenchControl::ClearOption(const QString& path, const QString& key)
{
    QMutexLocker lock(&mMutex);
    mInstruments[path].options.remove(key);
}

void BenchControl::SetResult(
    const QString& path, const QString& call, std::uint32_t code, Repeat repeat, int passing)
{
    QMutexLocker lock(&mMutex);
    // Replaces an earlier result for the same call, including what was left of its passing count.
    mInstruments[path].results.insert(call, { code, repeat, passing });
}

void BenchControl::ClearResult(const QString& path, const QString& call)
{
    QMutexLocker lock(&mMutex);
    mInstruments[path].results.remove(call);
}

void BenchControl::FireEvent(const QString& path, unsigned int event)
{
    std::function<void(const QString&, unsigned int)> sink;
    {
        QMutexLocker lock(&mMutex);
        // The sink runs outside the lock: the mutex is not recursive, so a sink that called back
        // into this object would deadlock.
        sink = mEventSink;
    }
    if (sink)
        sink(path, event);
}

void BenchControl::SetNextMeasurements(
    const QString& path, const QString& kind, const QList<QVector<float>>& values)
{
    QMutexLocker lock(&mMutex);
    // Replaces the values still queued for this kind instead of adding to them; an empty list
    // hands measuring back to the simulation.
    mInstruments[path].measurements.insert(kind, values);
}

void BenchControl::SetMemoryImage(const QString& path, const QByteArray& image)
{
    QMutexLocker lock(&mMutex);
    mInstruments[path].memoryImage = image;
}

void BenchControl::SetHands(const QString& path, bool automatic)
{
    QMutexLocker lock(&mMutex);
    mInstruments[path].hands = automatic;
}

void BenchControl::SetHandsDelay(unsigned long milliseconds)
{
    QMutexLocker lock(&mMutex);
    mHandsDelay = milliseconds;
}

void BenchControl::SetKnob(const QString& path, const QString& name, const QVariant& value)
{
    QMutexLocker lock(&mMutex);
    mInstruments[path].knobs.insert(name, value);
}

QStringList BenchControl::Calls(const QString& path) const
{
    QMutexLocker lock(&mMutex);
    return mInstruments.value(path).calls;
}

QStringList BenchControl::CallNames(const QString& path) const
{
    QStringList names;
    // Takes no lock here because Calls does and returns a copy. A record such as
    // "NYVEL_Calibrate(1, 2)" is cut at its first bracket to "NYVEL_Calibrate".
    for (const QString& call : Calls(path))
        names.append(call.section(QLatin1Char('('), 0, 0));
    return names;
}

void BenchControl::ClearCalls(const QString& path)
{
    QMutexLocker lock(&mMutex);
    mInstruments[path].calls.clear();
}

void BenchControl::Reset()
{
    QMutexLocker lock(&mMutex);
    mInstruments.clear();
    mHandsDelay = 1500;
    mCallWatcher = nullptr;
}

std::optional<QString> BenchControl::Option(const QString& path, const QString& key) const
{
    QMutexLocker lock(&mMutex);
    const auto instrument = mInstruments.constFind(path);
    if (instrument == mInstruments.cend())
        return std::nullopt;
    const auto option = instrument->options.constFind(key);
    if (option == instrument->options.cend())
        return std::nullopt;
    return *option;
}

std::optional<std::uint32_t> BenchControl::TakeResult(
    const QString& path, const QString& function, const QString& key)
{
    QMutexLocker lock(&mMutex);
    const auto instrument = mInstruments.find(path);
    if (instrument == mInstruments.end())
        return std::nullopt;
    QStringList calls;
    // The name with the key is looked up first and the bare name second, so the more specific
    // result wins.
    if (!key.isEmpty())
        calls.append(function + QLatin1Char(':') + key);
    calls.append(function);
    for (const QString& call : calls) {
        const auto result = instrument->results.find(call);
        if (result == instrument->results.end())
            continue;
        // With passing 2, the first two calls count down to 0 and simulate, and the third gets the
        // code. While a keyed result counts down, the bare name is not consulted either.
        if (result->passing > 0) {
            --result->passing;
            return std::nullopt;
        }
        // Copied before the erase below, which invalidates the iterator.
        const std::uint32_t code = result->code;
        if (result->repeat == Repeat::Once)
            instrument->results.erase(result);
        return code;
    }
    return std::nullopt;
}

std::optional<QVector<float>> BenchControl::TakeMeasurement(
    const QString& path, const QString& kind)
{
    QMutexLocker lock(&mMutex);
    const auto instrument = mInstruments.find(path);
    if (instrument == mInstruments.end())
        return std::nullopt;
    const auto queue = instrument->measurements.find(kind);
    if (queue == instrument->measurements.end() || queue->isEmpty())
        return std::nullopt;
    // Removes the front entry, so the values come out in the order they were set.
    return queue->takeFirst();
}

std::optional<QByteArray> BenchControl::MemoryImage(const QString& path) const
{
    QMutexLocker lock(&mMutex);
    // An unknown path yields a default instrument, whose image is unset.
    return mInstruments.value(path).memoryImage;
}

bool BenchControl::Hands(const QString& path) const
{
    QMutexLocker lock(&mMutex);
    const auto instrument = mInstruments.constFind(path);
    // An unknown path counts as hands on, matching the default of a new entry.
    return instrument == mInstruments.cend() || instrument->hands;
}

unsigned long BenchControl::HandsDelay() const
{
    QMutexLocker lock(&mMutex);
    return mHandsDelay;
}

QVariant BenchControl::Knob(
    const QString& path, const QString& name, const QVariant& fallback) const
{
    QMutexLocker lock(&mMutex);
    const auto instrument = mInstruments.constFind(path);
    if (instrument == mInstruments.cend())
        return fallback;
    // The fallback also serves a known instrument on which this knob was never set.
    return instrument->knobs.value(name, fallback);
}

void BenchControl::Record(const QString& path, const QString& call)
{
    std::function<void(const QString&, const QString&)> watcher;
    {
        QMutexLocker lock(&mMutex);
        mInstruments[path].calls.append(call);
        // Copied so that the watcher can call this object, for instance to read the calls or
        // inject a result, without deadlock. The call is already in the list by then. A watcher
        // replaced in the meantime may still run once.
        watcher = mCallWatcher;
    }
    if (watcher)
        watcher(path, call);
}

void BenchControl::SetCallWatcher(
    std::function<void(const QString& path, const QString& call)> watcher)
{
    QMutexLocker lock(&mMutex);
    mCallWatcher = std::move(watcher);
}

void BenchControl::SetEventSink(std::function<void(const QString& path, unsigned int event)> sink)
{
    QMutexLocker lock(&mMutex);
    mEventSink = std::move(sink);
}

} // namespace Korvel::Sdk::Bench
