#pragma once

#include "Sdk/Bench/BusMonitor.h"
#include "Sdk/Bench/HandlelessSdk.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QMutex>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Korvel::Sdk::Bench {

// The front that the simulated SDKs without device handles share (Dablo, Strel): the one
// simulator their C functions call, the start of each call (the bench's mutex, the call record,
// an injected result, the instrument on the bus), the option getter and setter, and the watch
// on the bus. Traits name the simulator, its control, its device type, the prefix of its
// function names, its result type and codes, which injected codes are answers rather than
// failures, and what the getter gives for a null key.
template <typename Traits> class HandlelessFront
{
public:
    using Result = typename Traits::Result;

    static typename Traits::Simulator& Instance()
    {
        static typename Traits::Simulator simulator;
        return simulator;
    }

    // The value text, valid until the same key is read again: a test's override, what the
    // program set, else the simulation's; null where the simulation knows none.
    const char* GetOption(const char* key)
    {
        Lock lock(mBench.Mutex());
        if (!key)
            return Traits::cNullKeyValue;
        const QString name = HandlelessSdk::Text(key);
        mBench.Record(QStringLiteral("%1(%2)").arg(Function("GetOption"), name));
        const auto instrument = mBench.Instrument();
        auto value = mBench.Override(instrument, name);
        if (!value)
            value = Simulated(instrument, name);
        return value ? mBench.HandOut(name, *value) : nullptr;
    }

    Result SetOption(const char* key, const char* value)
    {
        Lock lock(mBench.Mutex());
        if (const auto refused = Refused(key, value))
            return *refused;
        const auto code = Result(mBench.SetOption(Function("SetOption"), key, value,
            { std::uint32_t(Traits::cInvalidArgument), std::uint32_t(Traits::cNotConnected) }));
        if (code == 0)
            OptionSet(HandlelessSdk::Text(key), HandlelessSdk::Text(value));
        return code;
    }

protected:
    using Lock = std::unique_lock<QMutex>;

    // A call begun: the bench's mutex, held for the call, the instrument it works on, and the
    // answer that stands in for the simulation.
    struct Call
    {
        Lock lock;
        std::optional<UsbInstrument> usb;
        std::optional<Result> answer;
    };

    HandlelessFront()
        : mBench(Traits::Control(), Traits::cDeviceType)
    {
    }
    virtual ~HandlelessFront() = default;

    // Records the call, with its key. An injected result answers, kept as the last error with
    // the refusal text unless the SDK counts the code as an answer; else no instrument on the
    // bus answers that none is connected.
    Call Begin(const QString& function, const QString& refusal, const QString& key = QString())
    {
        Call call { Lock(mBench.Mutex()), std::nullopt, std::nullopt };
        mBench.Record(key.isEmpty() ? function + QStringLiteral("()")
                                    : QStringLiteral("%1(%2)").arg(function, key));
        call.usb = mBench.Instrument();
        if (const auto code = mBench.TakeResult(function, key))
            call.answer = Traits::IsAnswer(Result(*code)) ? Result(*code) : Fail(*code, refusal);
        else if (!call.usb)
            call.answer = NotConnected();
        return call;
    }

    Result Fail(std::uint32_t code, const QString& text) { return Result(mBench.Fail(code, text)); }
    Result NotConnected()
    {
        return Fail(std::uint32_t(Traits::cNotConnected), QStringLiteral("device not connected"));
    }

    // What the simulated instrument answers for the option; nothing for a key it does not know.
    virtual std::optional<QString> Simulated(
        const std::optional<UsbInstrument>& instrument, const QString& key)
        = 0;
    // The answer in place of setting the option, if the instrument refuses it.
    virtual std::optional<Result> Refused(const char*, const char*) { return std::nullopt; }
    // The program set the option.
    virtual void OptionSet(const QString&, const QString&) { }

    // Reports the arrivals and removals of the SDK's instruments to the handler, on the
    // notifier's thread. Last in the simulator's constructor, first in its destructor: the bus
    // reports them only while the whole simulator exists.
    void StartWatching(BusMonitor::Handler handler)
    {
        const auto id = Utilities::USB::IdentifierOfType(Traits::cDeviceType);
        mMonitor = std::make_unique<BusMonitor>(
            BusMonitor::Watched { { int(id.vendorId), int(id.productId) } }, std::move(handler));
    }
    void StopWatching() { mMonitor.reset(); }

    // The SDK's name of the function.
    static QString Function(const char* name)
    {
        return QLatin1String(Traits::cPrefix) + QLatin1String(name);
    }

    HandlelessSdk mBench;

private:
    std::unique_ptr<BusMonitor> mMonitor;
};

} // namespace Korvel::Sdk::Bench
