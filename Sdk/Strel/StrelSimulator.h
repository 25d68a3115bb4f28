#pragma once

#include "Sdk/Bench/HandlelessSdk.h"
#include "Sdk/Bench/Hands.h"

#include <QString>

#include <optional>

namespace Korvel::Sdk::Strel {

// The simulated chart reader behind the SDK's C functions: its options, its chart and the
// hands that insert the chart. Thread-safe; the hands act on a thread of their own.
class StrelSimulator
{
public:
    static StrelSimulator& Instance();

    const char* GetOption(const char* key);
    int SetOption(const char* key, const char* value);
    int IsChartInserted();
    int MoveHome();

private:
    StrelSimulator();

    // What the simulated instrument answers; nothing for a key it does not know.
    std::optional<QString> Simulated(
        const std::optional<Bench::UsbInstrument>& instrument, const QString& key);
    // A call's injected result, kept as the last error when it is one.
    std::optional<int> Injected(const QString& function, const QString& failure);
    // The program asks from scratch whether the instrument is empty.
    void ForgetQuestions();
    // The hands' insertion, planned in that round of questions.
    void InsertChart(int questions);

    Bench::HandlelessSdk mBench;
    bool mChartInside = false;
    int mEmptyAnswers = 0;
    bool mInsertPlanned = false;
    // The round of questions since the last reset or home move.
    int mQuestions = 0;
    // Last, so that it stops before what its actions use goes.
    Bench::Hands mHands;
};

} // namespace Korvel::Sdk::Strel
