#pragma once

#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/HandheldNoise.h"

#include <vector>

// The noise of the Orvo3's spectral sensor with every LED off: the dark level of one readout
// on older revisions, then the scatter of each pixel over ten dark-corrected readouts.
class Orvo3TestNoise : public Orvo3SingleTest
{
    Q_OBJECT

public:
    static constexpr int NumberOfReadouts = HandheldNoise::NumberOfReadouts;

    explicit Orvo3TestNoise(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    // One readout's 128 pixels less its dark level.
    std::vector<int> Perform1RawMeasurement();
    // The dark level of a readout's six dark values, rounded.
    static int DarkLevel(const std::vector<int>& dark);

    // Test side: the readouts that the result step judges.
    void SetRawMeasurements(const std::vector<std::vector<int>>& readouts);

private:
    HandheldNoise mNoise;
};
