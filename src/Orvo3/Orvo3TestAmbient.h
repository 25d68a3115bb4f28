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

    // The English texts, translated in this test's context.
    static constexpr const char* cFailTip[] = {
        QT_TR_NOOP("Are the measurement head and the white tile clean?"),
        QT_TR_NOOP("Is the protective slider for the white tile open?"),
        QT_TR_NOOP("Is the right head mounted (Standard and ambient light measuring head)?"),
        QT_TR_NOOP("Is the Orvo 3 placed on the white tile?"),
        QT_TR_NOOP("Try the following steps and repeat the test"),
        QT_TR_NOOP("Close all other applications."),
        QT_TR_NOOP("Disable the sleep mode."),
        QT_TR_NOOP("Connect laptop to power."),
        QT_TR_NOOP("Remove unused PCMCIA cards."),
        QT_TR_NOOP("Please connect the Orvo 3 directly to a main USB port. Do not connect it to "
                   "the keyboard or a non powered USB hub."),
    };
    static constexpr const char* cUsbTip
        = QT_TR_NOOP("Please connect the Orvo 3 directly to a main USB port. Do not connect it "
                     "to the keyboard or a non powered USB hub.");

    Orvo3TestAmbient(Orvo3Suite* suite, bool calibrate);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void TearDown() override;

    bool Calibrate();
    bool Measure();
    // Whether a level is bright enough: at or above the limit, and a number.
    static bool LevelPasses(float level);

private:
    bool mCalibrate;
};
