#pragma once

#include "Orvo3/Orvo3TestReflectance.h"

// The Orvo3's long-term lamp test: one calibration on the white tile, a series of ten spots
// judged like the reflectance test's, ten minutes of rest on the tile, a second series judged the
// same way, and the colour difference of the two series' means.
class Orvo3TestLamp : public Orvo3TestReflectance
{
    Q_OBJECT

public:
    static constexpr int WaitSeconds = 600;
    static constexpr double SeriesDriftLimit = 0.05;
    static constexpr double LongTermDriftLimit = 1.0;

    explicit Orvo3TestLamp(Orvo3Suite* suite);

    void CreateTests() override;
    // Option 32004 stays as the test's set-up left it; the suite closes the instrument.
    void TearDown() override;

    bool WaitTest(int seconds);
    bool CheckLongTermDrift(const SpotList& first, const SpotList& second, double limit);

private:
    SpotList mFirstSeries;
    SpotList mSecondSeries;
};
