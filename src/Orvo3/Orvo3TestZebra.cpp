/*
 * Records the positions of one slide along the ruler and judges how far the instrument travelled
 * each way. DoZebraScan builds the request and lets measureRawWithoutThrownSamples send it with
 * one instrument option changed for the duration of the call; JudgeScan then works on the
 * positions alone.
 */
#include "Orvo3/Orvo3TestZebra.h"

#include <QByteArray>

#include <algorithm>

namespace {

constexpr std::uint32_t cRawMode = 3;
constexpr std::uint32_t cScanCount = 10;
constexpr int cThrownSamplesBuffer = 100;
constexpr float cShortestDistance = 20.0f; // centimetres, forth and back

} // namespace

Orvo3TestZebra::Orvo3TestZebra(Orvo3Suite* suite)
    : Orvo3Positioning(
        tr("Positioning Sensor Test"), QStringLiteral("Positioning Sensor Test"), suite)
{
}

bool Orvo3TestZebra::PrepareScan()
{
    return true;
}

QString Orvo3TestZebra::HelpText() const
{
    return tr("Place Orvo 3 on the left end of the aluminum ruler.\nPress and hold the "
              "button.\nSlide the Orvo 3 to the right end of the aluminum ruler\nand back to "
              "the left end.\nRelease the button.");
}

void Orvo3TestZebra::TearDown()
{
    // The device event handler is removed before the base class tears down its own part.
    ORVO3_RegisterDeviceEventHandler(nullptr, nullptr);
    Orvo3Positioning::TearDown();
}

bool Orvo3TestZebra::JudgeScan(const std::vector<float>& positions)
{
    // Needs at least one position: the maximum, front and back are all read without a check for an
    // empty vector.
    const float max = *std::max_element(positions.cbegin(), positions.cend());
    // Positions are scaled by 100 to centimetres. A start of 0.02, a maximum of 0.30 and an end of
    // 0.05 give 28 cm forth and 25 cm back, which passes; exactly 20 cm either way would fail.
    const float forth = (max - positions.front()) * 100.0f;
    const float back = (max - positions.back()) * 100.0f;
    const bool passed = forth > cShortestDistance && back > cShortestDistance;
    AppendStepResult(passed);
    AppendStepString(tr(" (Moving distances forth and back: %1 and %2 cm)")
                         .arg(forth, 0, 'f', 1)
                         .arg(back, 0, 'f', 1),
        QStringLiteral(" (Start: %1, max: %2, end: %3)")
            .arg(positions.front(), 0, 'f', 3)
            .arg(max, 0, 'f', 3)
            .arg(positions.back(), 0, 'f', 3));
    return passed;
}

unsigned int Orvo3TestZebra::DoZebraScan(std::vector<float>& positions)
{
    // The buffer gets its full size before its address goes into the request; resizing it before
    // the call returns could leave that pointer dangling.
    positions.assign(PositionCapacity, 0.0f);
    std::uint32_t count = cScanCount;
    std::uint32_t written = 0;
    ORVO3_PRI_RawMeasure request {};
    request.size = sizeof(ORVO3_PRI_RawMeasure);
    request.integrationTime = GetOption(29132, 1024).toFloat();
    request.flag1 = 1;
    request.mode = 1;
    request.flag2 = 1;
    request.count = &count;
    request.positionLength = PositionCapacity;
    request.positions = positions.data();
    request.positionCount = &written;
    // If the option could not be read, nothing is sent, written stays 0 and the positions end up
    // empty.
    const unsigned int result = measureRawWithoutThrownSamples(request);
    // An instrument may report more positions than the buffer holds; only those are real.
    positions.resize(std::min(written, PositionCapacity));
    return result;
}

unsigned int Orvo3TestZebra::measureRawWithoutThrownSamples(ORVO3_PRI_RawMeasure& request)
{
    ORVO3_SetOption(Dev(), "MeasurementMode", "ReflectanceSpot");
    const std::string key = OptionKey(30013);
    QByteArray thrown(cThrownSamplesBuffer, '\0');
    std::uint32_t size = std::uint32_t(thrown.size());
    // An option that cannot be read could not be put back: it is left as it is, and no scan.
    if (const unsigned int read = ORVO3_GetOption(Dev(), key.c_str(), thrown.data(), &size))
        return read;
    // Guarantees a terminator, because the saved text is handed back below as a C string.
    thrown.back() = '\0';
    ORVO3_SetOption(Dev(), key.c_str(), "0");
    const unsigned int result = ORVO3_Private(Dev(), cRawMode, &request);
    // The saved value is put back whether or not the scan succeeded; the scan's own result is what
    // the caller gets.
    ORVO3_SetOption(Dev(), key.c_str(), thrown.constData());
    return result;
}
