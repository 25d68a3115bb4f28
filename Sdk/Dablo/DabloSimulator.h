#pragma once

#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/HandlelessSdk.h"
#include "Sdk/Dablo/DabloHands.h"
#include "Sdk/Dablo/DabloInstrument.h"
#include "Sdk/Dablo/DabloSDK.h"

#include <map>
#include <memory>
#include <string>

namespace Korvel::Sdk::Bench {
class BusMonitor;
}

namespace Korvel::Sdk::Dablo {

// The simulated Dablo SDK: it works on the first Dablo on the bus, keeps the options the
// program set, reports the instruments' messages on its event thread (presses, releases, dial
// turns, arrivals and removals), and opens its raw-data access on request. Thread-safe: every
// call holds the bench's mutex, except while it reads the screen or changes the callback.
class DabloSimulator
{
public:
    static DabloSimulator& Instance();
    ~DabloSimulator();

    const char* GetOption(const char* key);
    DABLO_ResultType SetOption(const char* key, const char* value);
    DABLO_ResultType IsConnected();
    DABLO_ResultType Calibrate();
    DABLO_ResultType TriggerMeasurement();
    DABLO_ResultType GetTriStimulus(float* values, std::uint32_t index);
    std::uint32_t NumberOfAvailableSamples();
    DABLO_ResultType ButtonPressed();
    DABLO_ResultType SensorPosition();
    DABLO_ResultType SetHandler(DABLO_DeviceMessageHandler handler, void* context);
    DABLO_ResultType Private(std::uint32_t operation, void* block);

    // The hands, of the bench or of a test.
    struct HandsView
    {
        bool listening = false;
        bool advanced = false;
        int dial = -1;
    };
    HandsView ForHands(const QString& path);
    void Press(const QString& path);
    void Release(const QString& path);
    void Tap(const QString& path);
    // Releases the button once the program has read it since it went down; false when not yet.
    bool ReleaseWhenSeen(const QString& path);
    void Turn(const QString& path, int position);
    // The same from a call into the simulator, with its mutex held.
    void TurnHeld(const QString& path, int position);
    int Dial(const QString& path);

private:
    DabloSimulator();

    // Records the call and finds the instrument the SDK works on now; an injected result, or no
    // instrument when the call needs one, answers in place of the simulation.
    std::optional<DABLO_ResultType> Begin(const QString& call, DabloInstrument*& instrument,
        bool needsInstrument = true, const QString& key = QString());
    // The measurement mode set; a failure when there is none.
    std::optional<DABLO_ResultType> Mode(const DabloInstrument* instrument, QString& mode);
    DabloInstrument* Current();
    // The instrument at the path while it is on the bus.
    DabloInstrument* At(const QString& path);
    QString Setting(const DabloInstrument* instrument, const QString& key) const;
    DABLO_ResultType Fail(DABLO_ResultType code, const QString& text);
    DABLO_ResultType RawMeasure(DabloInstrument& instrument, DABLO_PRI_RawMeasureBlock& block);
    void Post(const QString& path, DABLO_DeviceMessage message);
    void OnBus(const Bench::UsbInstrument& usb, bool arrived);
    QString Simulated(const DabloInstrument* instrument, const QString& key) const;
    // The option as the program reads it: a test's override, what it set, else the simulation.
    QString Value(const DabloInstrument* instrument, const QString& key) const;

    Bench::HandlelessSdk mBench;
    std::map<QString, std::unique_ptr<DabloInstrument>> mInstruments;
    // The serial numbers the messages carry, by path; kept for the whole run, so that a message
    // still queued when its instrument is gone carries valid text.
    std::map<QString, std::string> mSerials;
    bool mRawOpen = false;
    bool mListening = false;
    Bench::EventDispatcher mEvents;
    DabloHands mHands;
    std::unique_ptr<Bench::BusMonitor> mMonitor;
};

} // namespace Korvel::Sdk::Dablo
