/*
 * Records positions while the user slides the instrument along a ruler and judges the distance
 * covered. PrepareScan selects the measurement mode, DoZebraScan fills the position list, and
 * JudgeScan takes the difference between the largest and smallest position.
 */
#include "Orvo/NyvelTestZebra.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t cPositionCapacity = 3000;
constexpr std::uint32_t cScanCount = 10;
constexpr float cMinimumIntegrationSeconds = 0.01f;
constexpr float cShortestScan = 0.2f;
constexpr float cLongestScan = 1.0f;

} // namespace

NyvelTestZebra::NyvelTestZebra(NyvelSuite* suite)
    : NyvelPositioning(
        tr("Positioning Sensor Test"), QStringLiteral("Positioning Sensor Test"), suite)
{
}

bool NyvelTestZebra::PrepareScan()
{
    // On success || stops and gives true; otherwise the value of SdkFailure is returned.
    return SetOption("MeasurementMode", "DualReflectanceScan") == NYVEL_OK || SdkFailure();
}

QString NyvelTestZebra::HelpText() const
{
    return QStringList { tr("Place Orvo on the left end of the aluminum ruler."),
        tr("Press and hold the button."),
        tr("Slide the Orvo to the right end of the aluminum ruler"),
        tr("and back to the left end."), tr("Release the button.") }
        .join(QLatin1Char('\n'));
}

// Needs at least two positions, since one is dropped. From 0.050 to 0.350 the distance is 0.300,
// shown as 30.0 cm, and passes; the limits themselves are excluded.
bool NyvelTestZebra::JudgeScan(const std::vector<float>& positions)
{
    // The last position is taken as the button is released and is left out.
    const auto [low, high] = std::minmax_element(positions.cbegin(), positions.cend() - 1);
    const float min = *low;
    const float max = *high;
    const float d = max - min;
    const bool passed = d > cShortestScan && d < cLongestScan;
    AppendStepResult(passed);
    AppendStepString(tr(" (Moving distance: %1 cm)").arg(d * 100.0f, 0, 'f', 1),
        QStringLiteral(" (min: %1, max: %2, total distance: %3)")
            .arg(min, 0, 'f', 3)
            .arg(max, 0, 'f', 3)
            .arg(d, 0, 'f', 3));
    return passed;
}

unsigned int NyvelTestZebra::DoZebraScan(std::vector<float>& positions)
{
    // Sized before the call, because the SDK writes straight into the vector's memory.
    positions.assign(cPositionCapacity, 0.0f);
    // A writable copy, since the request takes its address.
    std::uint32_t count = cScanCount;
    std::uint32_t written = 0;
    bool numeric = false;
    const float option = GetOption(29132, 1024).toFloat(&numeric);
    NYVEL_PRI_RawMeasure request {};
    request.size = sizeof(NYVEL_PRI_RawMeasure);
    // An option that isn't a number counts as 0 and is raised to the minimum: "0.005" gives 0.01,
    // while "0.02" stays 0.02.
    request.integrationTime = std::max(numeric ? option : 0.0f, cMinimumIntegrationSeconds);
    request.flags[1] = 1;
    request.flags[3] = 1;
    request.flags[4] = 1;
    request.count = &count;
    request.positionCapacity = cPositionCapacity;
    request.positions = positions.data();
    request.positionsWritten = &written;
    const unsigned int result = NYVEL_Private(Dev(), NYVEL_PRI_RAW_MEASURE, &request);
    // An instrument may report more positions than the buffer holds; only those are real.
    positions.resize(std::min(written, cPositionCapacity));
    return result;
}
