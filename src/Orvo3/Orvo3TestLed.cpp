/*
 * Checks the brightness of each LED in two stages that share mLevels. Measure empties the map,
 * lights the LEDs in table order and stores one peak per index; JudgeLevels then compares the
 * stored peaks with the limit. LEDTest enters through the base's raw step, which works with both.
 */
#include "Orvo3/Orvo3TestLed.h"

#include "Orvo3/RawMeasurementHelper.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

const Orvo3TestLed::Led Orvo3TestLed::Leds[5] = {
    { QT_TRANSLATE_NOOP("Orvo3TestLed", "White"), 1, 40, 60 },
    { QT_TRANSLATE_NOOP("Orvo3TestLed", "Cyan"), 2, 80, 110 },
    { QT_TRANSLATE_NOOP("Orvo3TestLed", "Blue"), 4, 100, 128 },
    { QT_TRANSLATE_NOOP("Orvo3TestLed", "UV"), 8, 110, 128 },
    { QT_TRANSLATE_NOOP("Orvo3TestLed", "Wavelength reference"), 16, 1, 128 },
};

Orvo3TestLed::Orvo3TestLed(Orvo3Suite* suite)
    : Orvo3LedRaw(tr("LED Test"), QStringLiteral("LED Test"), suite)
{
}

unsigned int Orvo3TestLed::Measure()
{
    RawMeasurementHelper helper(Dev());
    mLevels.clear();
    for (int index = 0; index < int(std::size(Leds)); ++index) {
        const Led& led = Leds[index];
        // The first failing LED ends the series; levels already measured stay logged and stored.
        if (const unsigned int result = helper.measure(led.mode))
            return result;
        Level level { QCoreApplication::translate("Orvo3TestLed", led.name),
            QString::fromLatin1(led.name), helper.levelMax(led.first, led.last) };
        AppendStepString(tr("Level '%1': %2\n").arg(level.userName).arg(level.level, 0, 'g', 6),
            QStringLiteral("Level '%1': %2\n")
                .arg(level.developerName)
                .arg(level.level, 0, 'g', 6));
        mLevels[index] = level;
    }
    return ORVO3_Success;
}

bool Orvo3TestLed::JudgeLevels()
{
    // Pointers into the map avoid copies and stay valid because mLevels is not changed here. An
    // empty map gives true, so the verdict counts only after a successful Measure.
    std::vector<const Level*> byName;
    for (const auto& [index, level] : mLevels)
        byName.push_back(&level);
    // The stable sort keeps LEDs whose translated names are equal in index order.
    std::stable_sort(byName.begin(), byName.end(),
        [](const Level* a, const Level* b) { return a->userName < b->userName; });
    bool passed = true;
    for (const Level* level : byName) {
        // A level that is not a number is not bright enough either.
        if (level->level >= LevelLimit)
            continue;
        // The loop goes on, so the log names every weak LED: 1850.5 is reported as 1850.50 (<
        // 2000.00), while exactly 2000 passes.
        passed = false;
        AppendStepString(tr("Level of '%1' (%2) too low (< %3)\n")
                             .arg(level->userName)
                             .arg(level->level, 0, 'f', 2)
                             .arg(LevelLimit, 0, 'f', 2),
            QStringLiteral("Level of '%1' (%2) too low (< %3)\n")
                .arg(level->developerName)
                .arg(level->level, 0, 'f', 2)
                .arg(LevelLimit, 0, 'f', 2));
    }
    return passed;
}

bool Orvo3TestLed::LEDTest()
{
    return RawStep();
}

void Orvo3TestLed::SetLevels(const std::map<int, Level>& levels)
{
    mLevels = levels;
}
