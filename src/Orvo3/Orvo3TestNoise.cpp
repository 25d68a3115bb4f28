#include "Orvo3/Orvo3TestNoise.h"

#include "Tests/CheckerException.h"
#include "Tests/NoiseStatistics.h"
#include "Utilities/System/Timing.h"

#include <cstdint>
#include <numeric>

using Korvel::Utilities::Time::Timing;

namespace {

constexpr std::uint32_t cRawMode = 3;
constexpr float cIntegrationSeconds = 0.02f;
constexpr unsigned long cReadoutGapMilliseconds = 10;
constexpr double cNoiseLimit = 10.0;
constexpr double cDarkLimit = 300.0;
// Older revisions also get the dark check of one readout.
constexpr char cFirstRevisionWithoutDarkCheck = 'E';

} // namespace

Orvo3TestNoise::Orvo3TestNoise(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Noise Tests"), QStringLiteral("Noise Tests"), suite)
{
}

bool Orvo3TestNoise::AllowsRetry() const
{
    return false;
}

void Orvo3TestNoise::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (DeviceRevision() < cFirstRevisionWithoutDarkCheck)
        AddStep([this] { return DarkNoise(); });
    AddStep([this] { return ElectronicNoiseMeasurement(); });
    AddStep([this] { return ElectronicNoiseResult(); });
}

void Orvo3TestNoise::TearDown() { }

int Orvo3TestNoise::DarkLevel(const std::vector<int>& dark)
{
    const double sum = std::accumulate(dark.cbegin(), dark.cend(), 0.0);
    return static_cast<int>(sum * (1.0 / ORVO3_RawDarkPixels) + 0.5);
}

std::vector<int> Orvo3TestNoise::Perform1RawMeasurement()
{
    std::uint32_t count = 1;
    std::uint32_t aux = 0;
    std::vector<std::int32_t> raw(ORVO3_RawMeasurementValues, 0);
    ORVO3_PRI_RawMeasure request {};
    request.size = sizeof(ORVO3_PRI_RawMeasure);
    request.integrationTime = cIntegrationSeconds;
    request.count = &count;
    request.rawLength = std::uint32_t(raw.size());
    request.raw = raw.data();
    request.auxOut = &aux;
    if (ORVO3_Private(Dev(), cRawMode, &request) != ORVO3_Success)
        throw CheckerException(LastError());
    // Without the measurement the buffer holds only zeros.
    if (count < 1)
        throw CheckerException("No raw measurement returned");
    const auto half = raw.cbegin() + ORVO3_RawHalfValues;
    const int dark = DarkLevel(std::vector<int>(half, half + ORVO3_RawDarkPixels));
    std::vector<int> pixels(
        half + ORVO3_RawDarkPixels, half + ORVO3_RawDarkPixels + ORVO3_RawPixels);
    for (int& pixel : pixels)
        pixel -= dark;
    return pixels;
}

bool Orvo3TestNoise::DarkNoise()
{
    SetTitleString(tr("Dark measurement"), QStringLiteral("Dark measurement"));
    const std::vector<int> pixels = Perform1RawMeasurement();
    const double mean
        = std::accumulate(pixels.cbegin(), pixels.cend(), 0.0) / double(pixels.size());
    const bool passed = -cDarkLimit < mean && mean < cDarkLimit;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (dark noise: %1)").arg(mean, 0, 'f', 3));
    return passed;
}

bool Orvo3TestNoise::ElectronicNoiseMeasurement()
{
    SetTitleString(tr("Noise measurements"), QStringLiteral("Noise measurements"));
    for (int i = 0; i < NumberOfReadouts; ++i) {
        mMeasurements.push_back(Perform1RawMeasurement());
        Timing::Sleep(cReadoutGapMilliseconds);
    }
    AppendStepResult(true);
    return true;
}

void Orvo3TestNoise::CreateMeanSpectrum(std::vector<double>& mean) const
{
    NoiseStatistics::MeanSpectrum(mMeasurements, NumberOfReadouts, mean);
}

double Orvo3TestNoise::CalculateStandardDeviation(const std::vector<double>& mean) const
{
    return NoiseStatistics::MeanDeviation(mMeasurements, mean);
}

bool Orvo3TestNoise::ElectronicNoiseResult()
{
    SetTitleString(tr("Noise result"), QStringLiteral("Noise result"));
    if (mMeasurements.empty())
        throw CheckerException("No spot measurements in previous test");
    std::vector<double> mean(mMeasurements.front().size(), 0.0);
    CreateMeanSpectrum(mean);
    const double result = CalculateStandardDeviation(mean);
    const bool passed = result < cNoiseLimit;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (electronic noise: %1)").arg(result, 0, 'f', 3));
    return passed;
}

void Orvo3TestNoise::SetRawMeasurements(const std::vector<std::vector<int>>& readouts)
{
    mMeasurements = readouts;
}
