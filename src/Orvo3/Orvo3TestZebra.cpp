#include "Orvo3/Orvo3TestZebra.h"

#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Orvo3/Orvo3Handheld.h"
#include "Tests/CheckerException.h"
#include "Tests/HandheldPositioning.h"
#include "Tests/SheetOpener.h"

#include <QByteArray>

#include <algorithm>

namespace {

constexpr int cProgressMax = 30;
constexpr std::uint32_t cRawMode = 3;
constexpr std::uint32_t cScanCount = 10;
constexpr int cThrownSamplesBuffer = 100;
// At most this many positions: the instrument was moved too fast to judge the scan.
constexpr std::size_t cTooFewPositions = 10;
constexpr float cShortestDistance = 20.0f; // centimetres, forth and back

using Positioning = HandheldPositioning<Orvo3Handheld>;

} // namespace

Orvo3TestZebra::Orvo3TestZebra(Orvo3Suite* suite)
    : Orvo3SingleTest(
        tr("Positioning Sensor Test"), QStringLiteral("Positioning Sensor Test"), suite)
{
}

Orvo3TestZebra::~Orvo3TestZebra() = default;

bool Orvo3TestZebra::AllowsRetry() const
{
    return IsOrvo3Open();
}

void Orvo3TestZebra::CreateTests()
{
    if (!Positioning::HasRulerSensor(*this))
        return;
    AddStep([this] { return InitTest(); });
    AddStep([this] { return ZebraScanTest(); });
}

void Orvo3TestZebra::TearDown()
{
    ORVO3_RegisterDeviceEventHandler(nullptr, nullptr);
    mDialog.reset();
}

bool Orvo3TestZebra::InitTest()
{
    mDialog = SheetOpener::Open(*this, &Orvo3DialogUIHelper::CreateDlg, GetUserName(),
        QStringLiteral("orvo-3-ruler.png"), cProgressMax);
    return true;
}

bool Orvo3TestZebra::ZebraScanTest()
{
    SetTitleString(
        tr("Scan with positioning sensors"), QStringLiteral("Scan with positioning sensors"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    // The guard forgets the last event before it registers, so an early press is not lost.
    const DeviceEventGuard events = GuardDeviceEvents(&Orvo3SingleTest::SeeSuitePress);
    mDialog->SetHelpText(tr("Place Orvo 3 on the left end of the aluminum ruler.\nPress and hold "
                            "the button.\nSlide the Orvo 3 to the right end of the aluminum "
                            "ruler\nand back to the left end.\nRelease the button."));

    unsigned int lastEvent = 0;
    const auto outcome = Positioning::WaitForPress(*this, lastEvent);

    unsigned int result = NoScan;
    if (outcome == TestWait::Outcome::Done && lastEvent == ORVO3_EventButtonPressed) {
        std::vector<float> positions;
        result = DoZebraScan(positions);
        const std::size_t n = positions.size();
        if (result == ORVO3_Success && n <= cTooFewPositions) {
            AppendStepResult(false);
            AppendStepString(
                tr("Instrument moved too fast"), QStringLiteral("Instrument moved too fast"));
            return false;
        }
        if (result == ORVO3_Success) {
            const float max = *std::max_element(positions.cbegin(), positions.cend());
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
            SetCustomFailTip(tr("Move your Orvo 3 from left end to the right end of the ruler and "
                                "back.",
                "help after test failed"));
            return passed;
        }
        if (result == ORVO3_DeviceNotMoved)
            SetCustomFailTip(tr("No movement of your Orvo 3 detected. Make sure you placed your "
                                "Orvo 3 on the aluminum ruler.",
                "help after test failed"));
    }

    Positioning::AppendFailure(*this, outcome, lastEvent, result, tr("Aborted", "test aborted"));
    return false;
}

unsigned int Orvo3TestZebra::DoZebraScan(std::vector<float>& positions)
{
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
    thrown.back() = '\0';
    ORVO3_SetOption(Dev(), key.c_str(), "0");
    const unsigned int result = ORVO3_Private(Dev(), cRawMode, &request);
    ORVO3_SetOption(Dev(), key.c_str(), thrown.constData());
    return result;
}
