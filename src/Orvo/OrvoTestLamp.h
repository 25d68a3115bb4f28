#pragma once

#include "Orvo/NyvelTestReflectance.h"

// The long-term lamp test: one calibration on the white tile, a series of ten spots judged like
// the reflectance test's, ten minutes of rest on the tile, a second series judged the same way,
// and the colour difference of the two series' means.
class OrvoTestLamp : public NyvelTestReflectance
{
    Q_OBJECT

public:
    static constexpr int WaitSeconds = 600;
    static constexpr double SeriesDriftLimit = 0.1;
    static constexpr double LongTermDriftLimit = 1.0;

    explicit OrvoTestLamp(NyvelSuite* suite);

    void CreateTests() override;
    // The measurement mode stays as the test left it; the suite closes the instrument.
    void TearDown() override;

    bool WaitTest(int seconds);
    bool CheckLongTermDrift(const SpotList& first, const SpotList& second, double limit);

private:
    SpotList mFirstSeries;
    SpotList mSecondSeries;
};
