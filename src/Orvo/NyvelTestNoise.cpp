#include "Orvo/NyvelTestNoise.h"

#include "Orvo/NyvelInspection.h"

#include "Tests/CheckerException.h"
#include "Tests/NoiseStatistics.h"
#include "Utilities/System/Timing.h"

#include <cstdint>
#include <numeric>

using Korvel::Utilities::Time::Timing;

namespace {

constexpr std::uint32_t cRawPixels = NYVEL_RAW_PIXELS;
constexpr float cIntegrationSeconds = 0.02f;
constexpr unsigned long cReadoutGapMilliseconds = 10;
constexpr double cNoiseLimit = 10.0;
constexpr double cDarkLimit = 300.0;

} // namespace

NyvelTestNoise::NyvelTestNoise(NyvelSuite* suite)
    : NyvelSingleTest(tr("Noise Tests"), QStringLiteral("Noise Tests"), suite)
{
}

bool NyvelTestNoise::AllowsRetry() const
{
    return false;
}

void NyvelTestNoise::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    AddStep([this] { return ElectronicNoiseMeasurement(); });
    AddStep([this] { return ElectronicNoiseResult(); });
}

void NyvelTestNoise::TearDown() { }

std::vector<int> NyvelTestNoise::TriggerRawMeasurement()
{
    std::uint32_t count = 1;
    std::vector<std::int32_t> buffer(count * cRawPixels, 0);
    std::uint32_t out = 0;
    NYVEL_PRI_RawMeasure request {};
    request.size = sizeof(NYVEL_PRI_RawMeasure);
    request.integrationTime = cIntegrationSeconds;
    request.count = &count;
    request.rawCapacity = static_cast<std::uint32_t>(buffer.size());
    request.raw = buffer.data();
    request.out = &out;
    if (NYVEL_Private(Dev(), NYVEL_PRI_RAW_MEASURE, &request) != NYVEL_OK)
        throw CheckerException(NyvelInspection::LastError());
    return std::vector<int>(buffer.cbegin(), buffer.cend());
}

bool NyvelTestNoise::ElectronicNoiseMeasurement()
{
    SetTitleString(tr("Noise measurements"), QStringLiteral("Noise measurements"));
    for (int i = 0; i < NumberOfReadouts; ++i) {
        mRawMeasurements.push_back(TriggerRawMeasurement());
        Timing::Sleep(cReadoutGapMilliseconds);
    }
    AppendStepResult(true);
    return true;
}

void NyvelTestNoise::CreateMeanSpectrum(std::vector<double>& mean) const
{
    NoiseStatistics::MeanSpectrum(mRawMeasurements, NumberOfReadouts, mean);
}

double NyvelTestNoise::CalculateStandardDeviation(const std::vector<double>& mean) const
{
    return NoiseStatistics::MeanDeviation(mRawMeasurements, mean);
}

bool NyvelTestNoise::ElectronicNoiseResult()
{
    SetTitleString(tr("Noise result"), QStringLiteral("Noise result"));
    if (mRawMeasurements.empty())
        throw CheckerException("No spot measurements in previous test");
    const std::size_t pixels = mRawMeasurements.front().size();
    for (const std::vector<int>& readout : mRawMeasurements) {
        if (readout.size() != pixels)
            throw CheckerException("Raw measurements of differing length");
    }
    std::vector<double> mean(pixels, 0.0);
    CreateMeanSpectrum(mean);
    const double result = CalculateStandardDeviation(mean);
    const bool passed = result < cNoiseLimit;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (electronic noise: %1)").arg(result, 0, 'f', 3));
    return passed;
}

bool NyvelTestNoise::DarkNoise()
{
    SetTitleString(tr("Dark measurement"), QStringLiteral("Dark measurement"));
    const std::vector<int> readout = TriggerRawMeasurement();
    const double mean
        = std::accumulate(readout.cbegin(), readout.cend(), 0.0) / double(readout.size());
    const bool passed = -cDarkLimit < mean && mean < cDarkLimit;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (dark noise: %1)").arg(mean, 0, 'f', 3));
    return passed;
}

void NyvelTestNoise::SetRawMeasurements(const std::vector<std::vector<int>>& readouts)
{
    mRawMeasurements = readouts;
}
