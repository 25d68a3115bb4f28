#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/OptionText.h"
#include "Sdk/Bench/ScreenProbe.h"
#include "Sdk/Bench/SdkCalls.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Utilities/System/Timing.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Korvel::Sdk::Bench {

// The front that the simulated handheld SDKs (an instrument alone or on its table) share: the
// SDK's one mutex, the call log, the bench, the lists handed out, the global options, the event
// thread, the hands and the bus. Traits name the family's bench, device handle, hands, status
// bits, measuring knobs, the prefix of its function names and its string encoding.
template <typename Traits> class HandheldFront
{
protected:
    using Lock = std::unique_lock<std::mutex>;
    using Device = typename Traits::Device;
    using Instruments = typename Traits::Bench;
    using View = typename Instruments::View;

    explicit HandheldFront(SdkCalls::ErrorText errorText)
        : mCalls(mControl, std::move(errorText))
        , mBench(mControl)
        , mHands(mMutex, mBench, mControl, mEvents)
    {
        mControl.SetEventSink([this](const QString& path, unsigned int event) {
            Lock lock(mMutex);
            mEvents.Post(mBench.Reporter(path), event);
        });
    }

    // Last in the simulator's constructor, first in its destructor: the bus reports arrivals
    // and removals only while the whole simulator exists.
    void StartWatching()
    {
        mMonitor = std::make_unique<BusMonitor>(Instruments::Watched(),
            [this](const UsbInstrument& usb, bool arrived) { OnBus(usb, arrived); });
    }
    void StopWatching() { mMonitor.reset(); }

    // Where injected results, options and knobs of the view's instrument are looked up.
    QStringList Paths(const View& view) const
    {
        QStringList paths { view.device->path };
        if (view.orvo && view.orvo->Usb().path != view.device->path)
            paths.append(view.orvo->Usb().path);
        return paths;
    }

    void Record(const QString& path, const QString& function, const QStringList& arguments = {})
    {
        mCalls.Record(path, function, arguments);
        mHands.Called(path, function);
    }

    std::uint32_t Fail(std::uint32_t code, const QString& text) { return mCalls.Fail(code, text); }

    // Hands out the list: one handed out stays valid, so a changed list is a new one.
    void HandOutList(const std::vector<Device*>& list, Device*** devices, std::uint32_t* count)
    {
        if (mLists.empty() || mLists.back() != list)
            mLists.push_back(list);
        *devices = mLists.back().empty() ? nullptr : mLists.back().data();
        *count = static_cast<std::uint32_t>(mLists.back().size());
    }

    // The status as the bus shows it now, with the mutex held.
    std::uint32_t ConnectionStatus(Device* device)
    {
        const View view = mBench.Look(device);
        if (const auto status = mCalls.Injected(Paths(view), Function("GetConnectionStatus")))
            return *status;
        if (!view.present)
            return 0;
        std::uint32_t status = 0;
        if (view.orvo)
            status |= Traits::cConnected | (view.orvo->IsOpen() ? Traits::cOpen : 0);
        if (view.table)
            status |= Traits::cTable | (view.table->IsOpen() ? Traits::cTableOpen : 0);
        return status;
    }

    virtual ~HandheldFront() = default;

    // A global option's value, without recording the call; nothing for an unknown key.
    virtual std::optional<QString> GlobalValue(const QString& key) const = 0;

    static QString Text(const char* text) { return Traits::Text(text); }
    // Copies an option's value into the caller's buffer in the SDK's encoding.
    static std::uint32_t CopyOption(const QString& value, char* buffer, std::uint32_t* size)
    {
        return CopyOptionText(Traits::Bytes(value), buffer, size) == OptionCopy::TooSmall
            ? Traits::cBadBuffer
            : 0;
    }
    // The SDK's name of the function.
    static QString Function(const char* name)
    {
        return QLatin1String(Traits::cPrefix) + QLatin1String(name);
    }

public:
    const char* GetGlobalOptionD(const char* key)
    {
        Lock lock(mMutex);
        if (!key)
            return "";
        const QString name = Traits::Text(key);
        Record(BenchControl::cGlobal, Function("GetGlobalOptionD"), { name });
        return mCalls.HandOut(name, GlobalValue(name).value_or(QString()));
    }

protected:
    void ResetAll()
    {
        mBench.ForgetAll();
        mGlobals.clear();
        mCalls.ClearError();
    }

    // Measures for the knob's time with the mutex released; gives the colour the screen shows
    // at the measuring spot of an emission measurement. The screen is read on the GUI thread,
    // which must not find the SDK locked meanwhile.
    QColor Measure(Lock& lock, const QString& path, bool emission)
    {
        const QPoint spot = mControl.Knob(path, Traits::cKnobSpot, QPoint(250, 299)).toPoint();
        const unsigned long duration = mControl.Knob(path, Traits::cKnobDuration, 100).toUInt();
        lock.unlock();
        const QColor shown = emission ? ScreenProbe::ColourAt(spot) : QColor();
        Utilities::Time::Timing::Sleep(duration);
        lock.lock();
        return shown;
    }

    // Measured values that a test set replace what the instrument measured.
    template <typename Instrument> void TakeMeasurement(const QString& path, Instrument& instrument)
    {
        if (const auto values = mControl.TakeMeasurement(path, QLatin1String(cTriStimulusKind)))
            instrument.SetTriStimulus(*values);
        if (const auto values = mControl.TakeMeasurement(path, QLatin1String(cSpectrumKind)))
            instrument.SetSpectrum(*values);
    }

    mutable std::mutex mMutex;
    BenchControl mControl;
    SdkCalls mCalls;
    Instruments mBench;
    std::map<QString, QString> mGlobals;
    EventDispatcher mEvents;
    typename Traits::Hands mHands;

private:
    void OnBus(const UsbInstrument& usb, bool arrived)
    {
        Lock lock(mMutex);
        const auto [device, event] = mBench.Change(usb, arrived);
        if (device)
            mEvents.Post(device, event);
    }

    std::list<std::vector<Device*>> mLists;
    std::unique_ptr<BusMonitor> mMonitor;
};

} // namespace Korvel::Sdk::Bench
