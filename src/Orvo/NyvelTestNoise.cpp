/*
 * Takes raw readouts from the sensor and leaves their judgement to HandheldNoise, which gets
 * TriggerRawMeasurement as a callback at construction. The measuring step is queued before the
 * result step, which depends on the readouts.
 */
#include "Orvo/NyvelTestNoise.h"

#include "Tests/CheckerException.h"

#include <cstdint>

namespace {

constexpr std::uint32_t cRawPixels = NYVEL_RAW_PIXELS;
constexpr float cIntegrationSeconds = 0.02f;

} // namespace

NyvelTestNoise::NyvelTestNoise(NyvelSuite* suite)
    : NyvelSingleTest(tr("Noise Tests"), QStringLiteral("Noise Tests"), suite)
    , mNoise(*this, [this] { return TriggerRawMeasurement(); },
          { tr("Dark measurement"), tr("Noise measurements"), tr("Noise result") })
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
    AddStep([this] { return mNoise.ElectronicNoiseMeasurement(); });
    AddStep([this] { return mNoise.ElectronicNoiseResult(); });
}

void NyvelTestNoise::TearDown() { }

// Takes one readout and returns one value per raw pixel, or throws with the SDK's last error.
std::vector<int> NyvelTestNoise::TriggerRawMeasurement()
{
    std::uint32_t count = 1;
    std::vector<std::int32_t> buffer(count * cRawPixels, 0);
    std::uint32_t out = 0;
    // The braces zero the fields not set below. The request only points at count, buffer and out,
    // so these locals have to outlive the call.
    NYVEL_PRI_RawMeasure request {};
    request.size = sizeof(NYVEL_PRI_RawMeasure);
    request.integrationTime = cIntegrationSeconds;
    request.count = &count;
    request.rawCapacity = static_cast<std::uint32_t>(buffer.size());
    request.raw = buffer.data();
    request.out = &out;
    if (NYVEL_Private(Dev(), NYVEL_PRI_RAW_MEASURE, &request) != NYVEL_OK)
        throw CheckerException(LastError());
    return std::vector<int>(buffer.cbegin(), buffer.cend());
}

bool NyvelTestNoise::DarkNoise()
{
    return mNoise.DarkNoise();
}

void NyvelTestNoise::SetRawMeasurements(const std::vector<std::vector<int>>& readouts)
{
    mNoise.SetRawMeasurements(readouts);
}
