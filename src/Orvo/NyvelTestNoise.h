#pragma once

#include "Orvo/NyvelSingleTest.h"
#include "Tests/HandheldNoise.h"

#include <vector>

// The electronic noise of the Orvo's sensor: ten raw readouts in quick succession, judged by
// the average scatter of each pixel over them.
class NyvelTestNoise : public NyvelSingleTest
{
    Q_OBJECT

public:
    static constexpr int NumberOfReadouts = HandheldNoise::NumberOfReadouts;

    explicit NyvelTestNoise(NyvelSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    std::vector<int> TriggerRawMeasurement();
    bool DarkNoise();

    // Test side: the readouts that the result step judges.
    void SetRawMeasurements(const std::vector<std::vector<int>>& readouts);

private:
    HandheldNoise mNoise;
};
