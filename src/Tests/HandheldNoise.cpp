/*
 * Judges the sensor's noise in steps that report to a borrowed test. The dark step stands alone,
 * while the measurement step stores raw readouts in mMeasurements for the result step to reduce to
 * one scatter figure. The result step therefore needs the measurement step, or SetRawMeasurements,
 * to have run first.
 */
#include "Tests/HandheldNoise.h"

#include "Tests/CheckerException.h"
#include "Tests/NoiseStatistics.h"
#include "Tests/SingleTest.h"
#include "Utilities/System/Timing.h"

#include <numeric>

using Korvel::Utilities::Time::Timing;

namespace {

constexpr unsigned long cReadoutGapMilliseconds = 10;
constexpr double cNoiseLimit = 10.0;
constexpr double cDarkLimit = 300.0;

} // namespace

// Only a reference to the test is kept, so the test must outlive this object.
HandheldNoise::HandheldNoise(SingleTest& test, Readout readout, Texts texts)
    : mTest(test)
    , mReadout(std::move(readout))
    , mTexts(std::move(texts))
{
}

bool HandheldNoise::DarkNoise()
{
    mTest.SetTitleString(mTexts.darkTitle, QStringLiteral("Dark measurement"));
    const std::vector<int> pixels = mReadout();
    // The 0.0 start value makes the sum a double, so adding many int pixels cannot overflow.
    const double mean
        = std::accumulate(pixels.cbegin(), pixels.cend(), 0.0) / double(pixels.size());
    // Both bounds are exclusive: a mean of -299.5 passes, 300.0 fails.
    const bool passed = -cDarkLimit < mean && mean < cDarkLimit;
    mTest.AppendStepResult(passed);
    mTest.AppendStepString(QString(), QStringLiteral(" (dark noise: %1)").arg(mean, 0, 'f', 3));
    return passed;
}

bool HandheldNoise::ElectronicNoiseMeasurement()
{
    mTest.SetTitleString(mTexts.measurementsTitle, QStringLiteral("Noise measurements"));
    for (int i = 0; i < NumberOfReadouts; ++i) {
        mMeasurements.push_back(mReadout());
        Timing::Sleep(cReadoutGapMilliseconds);
    }
    // Reaching this line is the whole criterion; the values are judged in ElectronicNoiseResult.
    mTest.AppendStepResult(true);
    return true;
}

void HandheldNoise::CreateMeanSpectrum(std::vector<double>& mean) const
{
    NoiseStatistics::MeanSpectrum(mMeasurements, NumberOfReadouts, mean);
}

double HandheldNoise::CalculateStandardDeviation(const std::vector<double>& mean) const
{
    return NoiseStatistics::MeanDeviation(mMeasurements, mean);
}

bool HandheldNoise::ElectronicNoiseResult()
{
    mTest.SetTitleString(mTexts.resultTitle, QStringLiteral("Noise result"));
    if (mMeasurements.empty())
        throw CheckerException("No spot measurements in previous test");
    const std::size_t pixels = mMeasurements.front().size();
    // The mean gets one entry per pixel of the first readout, so each readout must match that
    // length.
    for (const std::vector<int>& readout : mMeasurements) {
        if (readout.size() != pixels)
            throw CheckerException("Raw measurements of differing length");
    }
    std::vector<double> mean(pixels, 0.0);
    CreateMeanSpectrum(mean);
    const double result = CalculateStandardDeviation(mean);
    const bool passed = result < cNoiseLimit;
    mTest.AppendStepResult(passed);
    mTest.AppendStepString(
        QString(), QStringLiteral(" (electronic noise: %1)").arg(result, 0, 'f', 3));
    return passed;
}

// Replaces stored readouts instead of appending to them.
void HandheldNoise::SetRawMeasurements(const std::vector<std::vector<int>>& readouts)
{
    mMeasurements = readouts;
}
