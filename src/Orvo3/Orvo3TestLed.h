#pragma once

#include "Orvo3/Orvo3RawTest.h"

#include <QString>

#include <map>

class Orvo3TestLed;
using Orvo3LedRaw = Orvo3RawTest<Orvo3TestLed>;

// Whether each of the Orvo3's five LEDs still lights its spectral sensor strongly enough: one
// LED at a time, the dark-corrected peak in the LED's pixel window.
class Orvo3TestLed : public Orvo3LedRaw
{
    Q_OBJECT

public:
    static constexpr double LevelLimit = 2000.0;

    struct Led
    {
        const char* name; // English; the user sees its translation
        int mode; // raw measurement mode that lights it
        int first; // pixel window, 1-based, both included
        int last;
    };
    static const Led Leds[5];

    struct Level
    {
        QString userName;
        QString developerName;
        double level = 0.0;
    };

    // The English texts, translated in this test's context.
    static constexpr const char* cTitle = QT_TR_NOOP("LED");
    static constexpr const char* cNotOpened = QT_TR_NOOP("Device not opened in previous test");

    explicit Orvo3TestLed(Orvo3Suite* suite);

    bool LEDTest();
    // Measures the LEDs in order and logs their levels; 0 or the first SDK result that is not.
    unsigned int Measure();
    // Logs each level below the limit, in the order of the LEDs' translated names; false when
    // there is one.
    bool JudgeLevels();
    // The step and its judgement, for the shared step.
    static constexpr auto Step = &Orvo3TestLed::LEDTest;
    static constexpr auto Judge = &Orvo3TestLed::JudgeLevels;

    // Test side: the levels that JudgeLevels judges, by LED index.
    void SetLevels(const std::map<int, Level>& levels);

private:
    // By LED, not by translated name: two names that translate alike stay apart.
    std::map<int, Level> mLevels;
};
