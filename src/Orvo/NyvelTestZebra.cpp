#include "Orvo/NyvelTestZebra.h"

#include "Orvo/NyvelDialogUIHelper.h"
#include "Orvo/NyvelHandheld.h"
#include "Tests/CheckerException.h"
#include "Tests/HandheldPositioning.h"
#include "Tests/SheetOpener.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int cProgressMax = 30;
constexpr std::uint32_t cPositionCapacity = 3000;
constexpr std::uint32_t cScanCount = 10;
constexpr float cMinimumIntegrationSeconds = 0.01f;
// At most this many positions: the instrument was moved too fast to judge the scan.
constexpr std::size_t cTooFewPositions = 10;
constexpr float cShortestScan = 0.2f;
constexpr float cLongestScan = 1.0f;

using Positioning = HandheldPositioning<NyvelHandheld>;

} // namespace

NyvelTestZebra::NyvelTestZebra(NyvelSuite* suite)
    : NyvelSingleTest(
        tr("Positioning Sensor Test"), QStringLiteral("Positioning Sensor Test"), suite)
{
}

NyvelTestZebra::~NyvelTestZebra() = default;

bool NyvelTestZebra::AllowsRetry() const
{
    return IsOrvoOpen();
}

void NyvelTestZebra::CreateTests()
{
    if (!Positioning::HasRulerSensor(*this))
        return;
    AddStep([this] { return InitTest(); });
    AddStep([this] { return ZebraScanTest(); });
}

void NyvelTestZebra::TearDown()
{
    mDialog.reset();
}

bool NyvelTestZebra::InitTest()
{
    mDialog = SheetOpener::Open(*this, &NyvelDialogUIHelper::CreateDlg, GetUserName(),
        QStringLiteral("NyvelZebraTest.png"), cProgressMax);
    return true;
}

bool NyvelTestZebra::ZebraScanTest()
{
    SetTitleString(
        tr("Scan with positioning sensors"), QStringLiteral("Scan with positioning sensors"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (SetOption("MeasurementMode", "DualReflectanceScan") != NYVEL_OK)
        return SdkFailure();
    // Earlier events are forgotten before the callback can report, so an early press counts.
    const DeviceEventGuard events = GuardDeviceEvents(&NyvelSingleTest::SeeSuitePress);
    const QString help = QStringList { tr("Place Orvo on the left end of the aluminum ruler."),
        tr("Press and hold the button."),
        tr("Slide the Orvo to the right end of the aluminum ruler"),
        tr("and back to the left end."), tr("Release the button.") }
                             .join(QLatin1Char('\n'));
    mDialog->SetHelpText(help);

    unsigned int lastEvent = 0;
    const auto outcome = Positioning::WaitForPress(*this, lastEvent);

    unsigned int result = NoScan;
    if (outcome == TestWait::Outcome::Done && lastEvent == NYVEL_EVENT_BUTTON_PRESSED) {
        std::vector<float> positions;
        result = DoZebraScan(positions);
        const std::size_t n = positions.size();
        if (result == NYVEL_OK && n <= cTooFewPositions) {
            AppendStepResult(false);
            AppendStepString(
                tr("Instrument moved too fast"), QStringLiteral("Instrument moved too fast"));
            return false;
        }
        if (result == NYVEL_OK) {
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
            SetCustomFailTip(
                tr("Move your Orvo from one end to the other end of the ruler and back.",
                    "help after test failed"));
            return passed;
        }
        if (result == NYVEL_ERR_NOT_MOVED)
            SetCustomFailTip(tr("No movement of your Orvo detected. Make sure you placed your "
                                "Orvo on the aluminum ruler.",
                "help after test failed"));
    }

    Positioning::AppendFailure(*this, outcome, lastEvent, result, tr("Aborted", "test aborted"));
    return false;
}

unsigned int NyvelTestZebra::DoZebraScan(std::vector<float>& positions)
{
    positions.assign(cPositionCapacity, 0.0f);
    std::uint32_t count = cScanCount;
    std::uint32_t written = 0;
    bool numeric = false;
    const float option = GetOption(29132, 1024).toFloat(&numeric);
    NYVEL_PRI_RawMeasure request {};
    request.size = sizeof(NYVEL_PRI_RawMeasure);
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
