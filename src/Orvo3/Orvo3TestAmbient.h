#pragma once

#include "Orvo3/Orvo3SingleTest.h"

// The Orvo3's ambient light measuring head: one instance calibrates it for ambient light,
// the other, after the head was mounted, takes one measurement that must see enough light.
class Orvo3TestAmbient : public Orvo3SingleTest
{
    Q_OBJECT

public:
    // The level of a measurement, the sum of its three values' squares, must reach this.
    static constexpr float LevelLimit = 5.0f;

    Orvo3TestAmbient(Orvo3Suite* suite, bool calibrate);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

    bool Calibrate();
    bool Measure();
    void CalibrationReport();
    // Whether a level is bright enough: at or above the limit, and a number.
    static bool LevelPasses(float level);

private:
    bool mCalibrate;
};
