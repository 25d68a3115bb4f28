#pragma once

#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/HandlelessFront.h"
#include "Sdk/Dablo/DabloControl.h"
#include "Sdk/Dablo/DabloHands.h"
#include "Sdk/Dablo/DabloInstrument.h"
#include "Sdk/Dablo/DabloSDK.h"

#include "Utilities/USB/USBDeviceType.h"

#include <map>
#include <memory>
#include <string>

namespace Korvel::Sdk::Dablo {

class DabloSimulator;

// What the shared front of the SDKs without device handles needs of the Dablo SDK.
struct DabloFrontTraits
{
    using Simulator = DabloSimulator;
    using Result = DABLO_ResultType;
    static Bench::BenchControl& Control() { return Dablo::Control(); }
    static constexpr int cDeviceType = Utilities::USB::cUSB_Dablo;
    static constexpr const char* cPrefix = "DABLO_";
    static constexpr DABLO_ResultType cInvalidArgument = DABLO_InvalidArgument;
    static constexpr DABLO_ResultType cNotConnected = DABLO_DeviceNotConnected;
    static constexpr const char* cNullKeyValue = "";
    static bool IsAnswer(DABLO_ResultType) { return false; }
};

// The simulated Dablo SDK: it works on the first Dablo on the bus, keeps the options the
// program set, reports the instruments' messages on its event thread (presses, releases, dial
// turns, arrivals and removals), and opens its raw-data access on request. Thread-safe: every
// call holds the bench's mutex, except while it reads the screen or changes the callback.
class DabloSimulator : public Bench::HandlelessFront<DabloFrontTraits>
{
public:
    ~DabloSimulator() override;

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
    using Front = Bench::HandlelessFront<DabloFrontTraits>;
    friend Front;
    DabloSimulator();

    // A call begun as the front begins it, with the instrument's simulation and, for a call
    // that measures, the measurement mode set; no mode set answers in place of the simulation.
    struct DabloCall : Call
    {
        DabloInstrument* instrument = nullptr;
        QString mode;
    };
    enum class Needs { Instrument, Mode };
    DabloCall Begin(
        const QString& function, Needs needs = Needs::Instrument, const QString& key = QString());
    DabloInstrument* Current();
    // The instrument at the path while it is on the bus.
    DabloInstrument* At(const QString& path);
    QString Setting(const DabloInstrument* instrument, const QString& key) const;
    DABLO_ResultType RawMeasure(DabloInstrument& instrument, DABLO_PRI_RawMeasureBlock& block);
    void Post(const QString& path, DABLO_DeviceMessage message);
    void OnBus(const Bench::UsbInstrument& usb, bool arrived);
    std::optional<QString> Simulated(
        const std::optional<Bench::UsbInstrument>& usb, const QString& key) override;
    // A measurement mode the instrument does not offer is refused.
    std::optional<DABLO_ResultType> Refused(const char* key, const char* value) override;
    // The hands follow the button and measurement modes.
    void OptionSet(const QString& key, const QString& value) override;

    std::map<QString, std::unique_ptr<DabloInstrument>> mInstruments;
    // The serial numbers the messages carry, by path; kept for the whole run, so that a message
    // still queued when its instrument is gone carries valid text.
    std::map<QString, std::string> mSerials;
    bool mRawOpen = false;
    bool mListening = false;
    Bench::EventDispatcher mEvents;
    DabloHands mHands;
};

} // namespace Korvel::Sdk::Dablo
