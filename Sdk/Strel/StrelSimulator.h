#pragma once

#include "Sdk/Bench/HandlelessFront.h"
#include "Sdk/Bench/Hands.h"
#include "Sdk/Strel/StrelControl.h"
#include "Sdk/Strel/StrelSDK.h"

#include "Utilities/USB/USBDeviceType.h"

#include <QString>

#include <optional>

namespace Korvel::Sdk::Strel {

class StrelSimulator;

// What the shared front of the SDKs without device handles needs of the Strel SDK.
struct StrelFrontTraits
{
    using Simulator = StrelSimulator;
    using Result = int;
    static Bench::BenchControl& Control() { return Strel::Control(); }
    static constexpr int cDeviceType = Utilities::USB::cUSB_Strel;
    static constexpr const char* cPrefix = "STREL_";
    static constexpr int cInvalidArgument = cErrorInvalidArgument;
    static constexpr int cNotConnected = cErrorNotConnected;
    static constexpr const char* cNullKeyValue = nullptr;
    // Whether a chart is inside is the chart sensor's answer, not an error.
    static bool IsAnswer(int code)
    {
        return code == STREL_CHART_INSERTED || code == STREL_NO_CHART;
    }
};

// The simulated chart reader behind the SDK's C functions: its options, its chart and the
// hands that insert the chart. Thread-safe; the hands act on a thread of their own.
class StrelSimulator : public Bench::HandlelessFront<StrelFrontTraits>
{
public:
    int IsChartInserted();
    int MoveHome();

private:
    friend class Bench::HandlelessFront<StrelFrontTraits>;
    StrelSimulator() = default;

    std::optional<QString> Simulated(
        const std::optional<Bench::UsbInstrument>& instrument, const QString& key) override;
    // A reset makes the program ask from scratch whether the instrument is empty.
    void OptionSet(const QString& key, const QString& value) override;
    // The program asks from scratch whether the instrument is empty.
    void ForgetQuestions();
    // The hands' insertion, planned in that round of questions.
    void InsertChart(int questions);

    bool mChartInside = false;
    int mEmptyAnswers = 0;
    bool mInsertPlanned = false;
    // The round of questions since the last reset or home move.
    int mQuestions = 0;
    // Last, so that it stops before what its actions use goes.
    Bench::Hands mHands;
};

} // namespace Korvel::Sdk::Strel
