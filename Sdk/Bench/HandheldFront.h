#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/HandheldInstrument.h"
#include "Sdk/Bench/OptionText.h"
#include "Sdk/Bench/ScreenProbe.h"
#include "Sdk/Bench/SdkCalls.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Utilities/System/Timing.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Korvel::Sdk::Bench {

// The front that the simulated handheld SDKs (an instrument alone or on its table) share: the
// SDK's one mutex, the call log, the bench, the lists handed out, the global options, the event
// thread, the hands and the bus. Traits name the family's bench, device handle, event handler,
// hands, result and status codes, measuring knobs, the prefix of its function and table option
// names, its versions and its string encoding.
template <typename Traits> class HandheldFront
{
protected:
    using Lock = std::unique_lock<std::mutex>;
    using Device = typename Traits::Device;
    using Instruments = typename Traits::Bench;
    using View = typename Instruments::View;
    using Instrument = typename Instruments::Instrument;
    // Bytes of an instrument's memory unless a knob says otherwise.
    static constexpr int cMemorySize = 8192;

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

    // The program listed the devices: hands that care take their cue.
    virtual void Listed(const std::vector<Device*>&) { }

    // A global option's value, without recording the call; nothing for an unknown key.
    std::optional<QString> GlobalValue(const QString& key) const
    {
        if (const auto value = mControl.Option(BenchControl::cGlobal, key))
            return value;
        if (const auto error = mCalls.ErrorOption(key))
            return error;
        const QString table = QLatin1String(Traits::cTablePrefix);
        if (Traits::cTableOptionsNeedExtensions && key.startsWith(table) && !mTableExtensions)
            return std::nullopt;
        if (key == QLatin1String("SDKVersion"))
            return QString::fromLatin1(Traits::cSdkVersion);
        if (key == table + QLatin1String("SDKVersion"))
            return QString::fromLatin1(Traits::cTableSdkVersion);
        if (key == table + QLatin1String("44012"))
            return mBench.TablePaths().join(QLatin1Char(';'));
        if (key == table + QLatin1String("44015")) {
            // The table that the instrument chosen with 44016 is mounted on.
            const auto chosen = mGlobals.find(table + QLatin1String("44016"));
            return chosen == mGlobals.end() ? QString() : mBench.TableOf(chosen->second);
        }
        if (const auto set = mGlobals.find(key); set != mGlobals.end())
            return set->second;
        return std::nullopt;
    }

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
    std::uint32_t GetDevices(Device*** devices, std::uint32_t* count)
    {
        Lock lock(mMutex);
        Record(BenchControl::cGlobal, Function("GetDevices"));
        if (!devices || !count)
            return Fail(Traits::cInvalidArgument, QStringLiteral("No list given"));
        if (const auto code = mCalls.Injected({ BenchControl::cGlobal }, Function("GetDevices")))
            return *code;
        const std::vector<Device*> list = mBench.Listed();
        Listed(list);
        HandOutList(list, devices, count);
        return Traits::cOk;
    }

    std::uint32_t GetGlobalOption(const char* key, char* buffer, std::uint32_t* size)
    {
        Lock lock(mMutex);
        if (!key || !size)
            return mCalls.Fail(Traits::cInvalidArgument);
        const QString name = Text(key);
        const QString function = Function("GetGlobalOption");
        Record(BenchControl::cGlobal, function, { name });
        if (const auto code = mCalls.Injected({ BenchControl::cGlobal }, function, name))
            return *code;
        const auto value = GlobalValue(name);
        if (!value)
            return Fail(
                Traits::cInvalidArgument, QStringLiteral("Unknown global option %1").arg(name));
        return CopyOption(*value, buffer, size);
    }

    const char* GetGlobalOptionD(const char* key)
    {
        Lock lock(mMutex);
        if (!key)
            return "";
        const QString name = Traits::Text(key);
        Record(BenchControl::cGlobal, Function("GetGlobalOptionD"), { name });
        return mCalls.HandOut(name, GlobalValue(name).value_or(QString()));
    }

    std::uint32_t SetGlobalOption(const char* key, const char* value)
    {
        Lock lock(mMutex);
        if (!key || !value)
            return mCalls.Fail(Traits::cInvalidArgument);
        const QString name = Text(key);
        const QString function = Function("SetGlobalOption");
        Record(BenchControl::cGlobal, function, { name, Text(value) });
        if (const auto code = mCalls.Injected({ BenchControl::cGlobal }, function, name))
            return *code;
        if (name == QLatin1String("Reset")) {
            if (Text(value) != QLatin1String("All"))
                return Fail(
                    Traits::cInvalidArgument, QStringLiteral("Unknown reset %1").arg(Text(value)));
            ResetAll();
            return Traits::cOk;
        }
        const QString table = QLatin1String(Traits::cTablePrefix);
        const QStringList readOnly { QStringLiteral("LastErrorText"),
            QStringLiteral("LastErrorNumber"), QStringLiteral("SDKVersion"),
            table + QLatin1String("SDKVersion"), table + QLatin1String("44012"),
            table + QLatin1String("44015") };
        if (readOnly.contains(name))
            return Fail(
                Traits::cInvalidArgument, QStringLiteral("Option %1 is read-only").arg(name));
        mGlobals[name] = Text(value);
        return Traits::cOk;
    }

    std::uint32_t RegisterHandler(typename Traits::Handler handler, void* context)
    {
        {
            Lock lock(mMutex);
            Record(BenchControl::cGlobal, Function("RegisterDeviceEventHandler"),
                { handler ? QStringLiteral("handler") : QStringLiteral("null") });
            mHands.Stopped();
        }
        // Outside the lock: the old handler may be calling into the SDK right now.
        if (!handler) {
            mEvents.SetCallback({});
            return Traits::cOk;
        }
        mEvents.SetCallback([this, handler, context](void* device, unsigned int event) {
            handler(static_cast<Device*>(device), event, context);
            Delivered(static_cast<Device*>(device), event);
        });
        Lock lock(mMutex);
        mHands.Waiting();
        return Traits::cOk;
    }

    std::uint32_t RegisterTableExtensions()
    {
        Lock lock(mMutex);
        Record(BenchControl::cGlobal, Function("RegisterTableExtensions"));
        if (const auto code
            = mCalls.Injected({ BenchControl::cGlobal }, Function("RegisterTableExtensions")))
            return *code;
        mTableExtensions = true;
        return Traits::cOk;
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

    // Copies the tri-stimulus values or the spectrum that the instrument measured last.
    std::uint32_t CopyMeasured(const HandheldInstrument& instrument, bool spectrum, float* values)
    {
        if (!instrument.HasMeasurement())
            return mCalls.Fail(Traits::cNoData);
        const QVector<float>& measured
            = spectrum ? instrument.Spectrum() : instrument.TriStimulus();
        std::copy_n(measured.cbegin(), spectrum ? Traits::cSpectrumValues : 3, values);
        return Traits::cOk;
    }

    // The instrument's memory: the image a test set, else one of the size the knob gives.
    QByteArray MemoryImage(const Instrument& orvo) const
    {
        const QString path = orvo.Usb().path;
        if (const auto image = mControl.MemoryImage(path))
            return *image;
        return orvo.MemoryImage(mControl.Knob(path, Traits::cKnobMemorySize, cMemorySize).toInt());
    }

    // The private information record, with the memory size a test may have it report.
    template <typename Information>
    std::uint32_t ReadInformation(const Instrument& orvo, Information& information)
    {
        orvo.FillInformation(information, static_cast<std::uint32_t>(MemoryImage(orvo).size()));
        const QVariant reported
            = mControl.Knob(orvo.Usb().path, Traits::cKnobReportedMemorySize, {});
        if (reported.isValid())
            information.memorySize = reported.toUInt();
        return Traits::cOk;
    }

    // The private memory read: as much of the image as the caller asks for and it holds.
    template <typename MemoryRead>
    std::uint32_t ReadMemory(const Instrument& orvo, MemoryRead& read)
    {
        if (!read.bytesRead || (read.length > 0 && !read.buffer))
            return Fail(Traits::cInvalidArgument, QStringLiteral("Invalid record"));
        const QByteArray image = MemoryImage(orvo);
        const std::uint32_t bytes
            = std::min<std::uint32_t>(read.length, static_cast<std::uint32_t>(image.size()));
        if (bytes > 0)
            std::memcpy(read.buffer, image.constData(), bytes);
        *read.bytesRead
            = mControl.Knob(orvo.Usb().path, Traits::cKnobReportedBytesRead, bytes).toUInt();
        return Traits::cOk;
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
    bool mTableExtensions = false;

private:
    // Recorded once the callback has returned: a test that sees the record knows the program
    // has taken the event in.
    void Delivered([[maybe_unused]] Device* device, [[maybe_unused]] unsigned int event)
    {
        if constexpr (Traits::cRecordsEvents) {
            Lock lock(mMutex);
            if (mBench.Known(device))
                mCalls.Record(
                    device->path, QStringLiteral("DeviceEvent"), { QString::number(event) });
        }
    }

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
