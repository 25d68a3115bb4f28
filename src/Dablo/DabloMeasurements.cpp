/*
 * Checks four instrument parameters against fixed ranges, then takes a dark and a bright burst of
 * raw rows and judges each. The bursts are kept in mDarkRows and mBrightRows, from which the noise
 * and drift steps read, so each burst has to come before its check. A failed burst leaves its rows
 * empty, so no earlier data is judged in its place.
 */
#include "Dablo/DabloMeasurements.h"

#include "Dablo/Calculations.h"
#include "Dablo/Dablo.h"
#include "Dablo/DabloSuite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr unsigned int cDarkCount = 20;
constexpr unsigned int cBrightCount = 200;
constexpr int cRowLength = DABLO_RawValues;
// The positions of a raw row that the checks read.
constexpr int cPairFirst = 2;
// The noise window covers indices 6 to 133 of a row, the pair 2 and 3, and the LED temperature
// sits behind them at 136.
constexpr int cNoiseFirst = 6;
constexpr int cNoiseCount = 128;
constexpr int cLedTemperature = 136;

// Both bounds belong to the allowed range.
struct Range
{
    const char* option;
    int lowest;
    int highest;
};

// The log text in InitializationParameters takes the values by index, so the order here must match
// its labels.
constexpr Range cParameters[] = {
    { "LEDTemperatureRange", 0, 3 },
    { "MeasuredLEDTemperature", 499, 3800 },
    { "DutyCycle", 8, 31 },
    { "ADFeedback", 3200, 4000 },
};

QString Fixed(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

DabloMeasurements::DabloMeasurements(TestSuite* suite)
    : SingleTest(tr("Measurement Test"), QStringLiteral("Measurement Test"), suite)
{
}

bool DabloMeasurements::AllowsRetry() const
{
    return false;
}

void DabloMeasurements::CreateTests()
{
    AddStep([this] { return PepareMeasurement(); });
    AddStep([this] { return InitializationParameters(); });
    AddStep([this] { return DarkMeasurement(); });
    AddStep([this] { return ElectronicNoise(); });
    AddStep([this] { return BrightMeasurement(); });
    AddStep([this] { return ReflectanceDrift(); });
}

void DabloMeasurements::TearDown()
{
    mDarkRows.clear();
    mBrightRows.clear();
}

bool DabloMeasurements::PepareMeasurement()
{
    SetTitleString(tr("Prepare Measurements"), QStringLiteral("Prepare Measurements"));
    // Rows left from an earlier run must not be judged in this one.
    mDarkRows.clear();
    mBrightRows.clear();
    AppendStepResult(true);
    return true;
}

bool DabloMeasurements::InitializationParameters()
{
    SetTitleString(tr("Instrument Data"), QStringLiteral("Instrument Data"));
    bool passed = true;
    QStringList values;
    for (const Range& range : cParameters) {
        bool ok = false;
        // Text that is not a number converts to 0, which lies within the first range, 0 to 3; ok
        // is what makes it fail.
        const int value = DabloSuite::Option(range.option).toInt(&ok, 10);
        // The loop goes on after a failure, because the log line needs all four values.
        passed = passed && ok && value >= range.lowest && value <= range.highest;
        values.append(QString::number(value));
    }
    AppendStepResult(passed);
    AppendStepString(QString(),
        QStringLiteral(" (LT: %1  MLT: %2  DC: %3  ADF: %4)")
            .arg(values[0], values[1], values[2], values[3]));
    return passed;
}

bool DabloMeasurements::RawBurst(
    QVector<QVector<long>>& rows, unsigned int count, double integrationTime, bool bright)
{
    const QVector<QVector<long>> burst
        = Dablo(0).TriggerRawMeasurement(count, integrationTime, bright);
    // first() needs at least one row, so an empty burst counts as length 0.
    const int length = burst.isEmpty() ? 0 : burst.first().size();
    // The dark burst needs exactly 20 rows, for instance; with 19 the step fails and logs the
    // number of rows and the length.
    const bool passed = burst.size() == int(count) && length == cRowLength;
    // On failure the former rows are replaced too, not kept.
    rows = passed ? burst : QVector<QVector<long>>();
    AppendStepResult(passed);
    if (!passed)
        AppendStepString(QString(), QStringLiteral(" (Size: %1/%2)").arg(burst.size()).arg(length));
    return passed;
}

bool DabloMeasurements::DarkMeasurement()
{
    SetTitleString(tr("Dark measurement"), QStringLiteral("Dark measurement"));
    return RawBurst(mDarkRows, cDarkCount, 10.0, false);
}

bool DabloMeasurements::ElectronicNoise()
{
    SetTitleString(tr("Check electronic noise"), QStringLiteral("Check electronic noise"));
    QVector<QVector<long>> noise;
    QVector<QVector<long>> pairs;
    for (const QVector<long>& row : mDarkRows) {
        // Each row is cut to its window, so that the deviations are taken for these readings
        // alone.
        noise.append(row.mid(cNoiseFirst, cNoiseCount));
        pairs.append(row.mid(cPairFirst, 2));
    }
    const QVector<double> noiseDeviations = Calculations::CalculateStandardDeviation(noise);
    const QVector<double> pairDeviations = Calculations::CalculateStandardDeviation(pairs);
    // One deviation is expected per column: 128 for the window and 2 for the pair. The check must
    // come before the indexing below; if it fails, the mean stays 0 and the step fails.
    const bool sizes = noiseDeviations.size() == cNoiseCount && pairDeviations.size() == 2;
    double mean = 0.0;
    bool passed = false;
    if (sizes) {
        for (const double deviation : noiseDeviations)
            mean += deviation;
        // Deviations that add up to 64 give a mean of 0.5, inside 0.3 to 1.2. Too little noise
        // fails just as too much does.
        mean /= cNoiseCount;
        // Written so that a deviation that is not a number fails.
        passed = mean >= 0.3 && mean <= 1.2 && pairDeviations[0] <= 6.0 && pairDeviations[1] <= 6.0;
    }
    AppendStepResult(passed);
    // A missing deviation is logged as "-", so the text can be built even when the sizes are
    // wrong.
    const auto pair = [&pairDeviations](int index) {
        return index < pairDeviations.size() ? Fixed(pairDeviations[index]) : QStringLiteral("-");
    };
    AppendStepString(QString(),
        QStringLiteral("(Standard Deviation size = %1 / %2 - bright: %3  dark 3: %4  dark 4: %5)")
            .arg(noiseDeviations.size())
            .arg(pairDeviations.size())
            .arg(Fixed(mean), pair(0), pair(1)));
    return passed;
}

bool DabloMeasurements::BrightMeasurement()
{
    SetTitleString(tr("Bright measurement"), QStringLiteral("Bright measurement"));
    return RawBurst(mBrightRows, cBrightCount, 15.0, true);
}

bool DabloMeasurements::ReflectanceDrift()
{
    SetTitleString(tr("Reflectance drift"), QStringLiteral("Reflectance drift"));
    // The span starts from the first reading, so constant readings of any height fail.
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    for (int i = 0; i < mBrightRows.size(); ++i) {
        // value() returns 0 for a row too short to hold this index, where operator[] would read
        // out of range.
        const std::int64_t reading = mBrightRows[i].value(cLedTemperature);
        minimum = i == 0 ? reading : std::min(minimum, reading);
        maximum = i == 0 ? reading : std::max(maximum, reading);
    }
    const std::int64_t span = maximum - minimum;
    // Readings from 1500 to 1530 span 30 and pass; from 1500 to 1510 they span 10 and fail.
    // Without rows the step fails and logs 0/0.
    const bool passed = !mBrightRows.isEmpty() && span >= 20 && span <= 4096;
    AppendStepResult(passed);
    AppendStepString(
        QString(), QStringLiteral(" (LedTemp spawn: %1/%2)").arg(minimum).arg(maximum));
    return passed;
}
