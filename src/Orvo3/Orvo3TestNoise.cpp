/*
 * Supplies the shared noise test with dark-corrected readouts of the Orvo3's sensor. HandheldNoise
 * holds the steps and calls back into Perform1RawMeasurement for each readout it needs;
 * CreateTests only chooses the steps, adding the measurement before the result that judges it.
 */
#include "Orvo3/Orvo3TestNoise.h"

#include "Tests/CheckerException.h"

#include <cstdint>
#include <numeric>

namespace {

constexpr std::uint32_t cRawMode = 3;
constexpr float cIntegrationSeconds = 0.02f;
// Older revisions also get the dark check of one readout.
constexpr char cFirstRevisionWithoutDarkCheck = 'E';

} // namespace

Orvo3TestNoise::Orvo3TestNoise(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Noise Tests"), QStringLiteral("Noise Tests"), suite)
    , mNoise(*this, [this] { return Perform1RawMeasurement(); },
          { tr("Dark measurement"), tr("Noise measurements"), tr("Noise result") })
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
    // Revisions compare as characters: 'D' gets the dark check, 'E' and later do not.
    if (DeviceRevision() < cFirstRevisionWithoutDarkCheck)
        AddStep([this] { return mNoise.DarkNoise(); });
    AddStep([this] { return mNoise.ElectronicNoiseMeasurement(); });
    AddStep([this] { return mNoise.ElectronicNoiseResult(); });
}

void Orvo3TestNoise::TearDown() { }

int Orvo3TestNoise::DarkLevel(const std::vector<int>& dark)
{
    // The 0.0 start makes the sum a double. The divisor is fixed, so the caller must pass exactly
    // six values: a sum of 604 gives 100.67, plus 0.5 and cut off is 101.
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
    // The request only points to count, aux and raw, which must therefore outlive the call; count
    // goes in as 1 and is checked again afterwards.
    request.count = &count;
    request.rawLength = std::uint32_t(raw.size());
    request.raw = raw.data();
    request.auxOut = &aux;
    if (ORVO3_Private(Dev(), cRawMode, &request) != ORVO3_Success)
        throw CheckerException(LastError());
    // Without the measurement the buffer holds only zeros.
    if (count < 1)
        throw CheckerException("No raw measurement returned");
    // The second half of the buffer is used: its first 6 values are dark, the next 128 are the
    // pixels.
    const auto half = raw.cbegin() + ORVO3_RawHalfValues;
    const int dark = DarkLevel(std::vector<int>(half, half + ORVO3_RawDarkPixels));
    std::vector<int> pixels(
        half + ORVO3_RawDarkPixels, half + ORVO3_RawDarkPixels + ORVO3_RawPixels);
    // Corrected values may be negative: a pixel of 98 with a dark level of 100 becomes -2.
    for (int& pixel : pixels)
        pixel -= dark;
    return pixels;
}

void Orvo3TestNoise::SetRawMeasurements(const std::vector<std::vector<int>>& readouts)
{
    mNoise.SetRawMeasurements(readouts);
}
