#include "Orvo/NyvelTestReflectance.h"

#include "Gui/ProgressDialogUIHelper.h"
#include "Orvo/NyvelSuite.h"
#include "Tests/CheckerException.h"
#include "Tests/ProgressDialogHelper.h"
#include "Tests/SheetOpener.h"
#include "Utilities/System/Timing.h"

#include <QStringList>

#include <algorithm>
#include <limits>

using Korvel::Utilities::Time::Timing;

namespace {

constexpr unsigned long cSpotGapMilliseconds = 3000;
constexpr int cLampRestoreSeconds = 120;
constexpr float cMinimumLightness = 30.0f;
// Lamp burning seconds (100 hours) over which the admitted integration time grows.
constexpr float cLampAgeSeconds = 360000.0f;
constexpr double cDriftLimit = 0.1;
constexpr int cWavelengthShiftOption = 28050;

const char* const cModeKey = "MeasurementMode";

} // namespace

NyvelTestReflectance::NyvelTestReflectance(NyvelSuite* suite)
    : NyvelTestReflectance(tr("Reflectance test"), QStringLiteral("Reflectance test"), suite)
{
}

NyvelTestReflectance::NyvelTestReflectance(
    const QString& userName, const QString& developerName, NyvelSuite* suite)
    : NyvelSingleTest(userName, developerName, suite)
{
}

NyvelTestReflectance::~NyvelTestReflectance() = default;

bool NyvelTestReflectance::AllowsRetry() const
{
    return false;
}

QString NyvelTestReflectance::FailTip() const
{
    const QString custom = CustomFailTip();
    if (!custom.isEmpty())
        return custom;
    return QStringList { tr("Are the measurement head and the white tile clean?"),
        tr("Is the protective slider for the white tile open?"),
        tr("Is the Orvo placed on the white tile?"),
        tr("Try the following steps and repeat the test"), tr("Close all other applications."),
        tr("Disable the sleep mode."), tr("Connect laptop to power."),
        tr("Remove unused PCMCIA cards."),
        tr("Please connect the Orvo directly to a main USB port. Do not connect it to the "
           "keyboard or a non powered USB hub.") }
        .join(QLatin1Char('\n'));
}

void NyvelTestReflectance::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    const QString modes = GetOption("AvailableMeasurementModes");
    if (modes.contains(QLatin1String("ReflectanceSpot"))) {
        AddStep([this] { return CalibrateSpot(); });
        for (int index = 0; index < NumberOfSpots; ++index)
            AddStep([this, index] { return Spot(index, mSpots); });
        AddStep([this] { return CheckLamp(mSpots); });
        AddStep([this] { return CheckDrift(mSpots, cDriftLimit); });
    }
    if (modes.contains(QLatin1String("ReflectanceScan")))
        AddStep([this] { return CalibrateScan(); });
    if (modes.contains(QLatin1String("DualReflectanceSpot"))) {
        AddStep([this] { return CalibrateDualSpot(); });
        AddStep([this] { return DualSpot(); });
    }
    if (modes.contains(QLatin1String("DualReflectanceScan")))
        AddStep([this] { return CalibrateDualScan(); });
}

void NyvelTestReflectance::Setup()
{
    if (SetOption(OptionKey(32004).c_str(), "-1") != NYVEL_OK)
        throw CheckerException("WL renew");
}

void NyvelTestReflectance::TearDown()
{
    std::unique_ptr<ProgressDialogUIHelper> progress;
    {
        QMutexLocker lock(&mProgressMutex);
        progress = std::move(mProgress);
    }
    // Closed outside the lock: closing waits for the GUI thread.
    progress.reset();
    if (SetOption(OptionKey(32004).c_str(), "1") != NYVEL_OK)
        throw CheckerException("WL reset renew");
}

bool NyvelTestReflectance::CalibrateSpot()
{
    SetTitleString(
        tr("Reflectance Spot calibration"), QStringLiteral("Reflectance Spot calibration"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    const char* const options[][2] = {
        { cModeKey, "ReflectanceSpot" },
        { "Colorimetric.Illumination", "D50" },
        { "Colorimetric.Observer", "TwoDegree" },
        { "ColorSpaceDescription.Type", "CIELab" },
    };
    for (const auto& option : options) {
        if (SetOption(option[0], option[1]) != NYVEL_OK)
            return SdkFailure();
    }
    const ProgressDialogHelper guard([this] { CloseLampProgress(); }, *this,
        &NyvelTestReflectance::DeviceEventFunction, &NYVEL_SetOption);
    const std::uint32_t code = NYVEL_Calibrate(Dev());
    bool modeRestored = true;
    if (code != NYVEL_OK) {
        AppendStepResult(false);
        const QString user = ResultStringUser(code);
        AppendStepString(
            user.isEmpty() ? QString() : QStringLiteral(" (") + user + QLatin1Char(')'),
            SdkErrorDetail());
        AppendReport(CalibrationReport(modeRestored));
        mLampRestored = false;
        if (code == NYVEL_ERR_USB_POWER)
            SetCustomFailTip(tr("Please connect the Orvo directly to a main USB port. Do not "
                                "connect it to the keyboard or a non powered USB hub."));
        return false;
    }
    const QString report = CalibrationReport(modeRestored);
    AppendStepResult(modeRestored);
    AppendReport(report);
    mLampRestored = false;
    if (modeRestored)
        mTimeMark = Timing::NowMicroseconds();
    return modeRestored;
}

bool NyvelTestReflectance::Spot(int index, SpotList& spots)
{
    SetTitleString(tr("Reflectance Spot measurement %1", "number, eg 3").arg(index + 1),
        QStringLiteral("Reflectance Spot measurement %1").arg(index + 1));
    if (!mTimeMark.is_not_a_date_time())
        Timing::WaitAtLeast(mTimeMark, cSpotGapMilliseconds);
    if (NYVEL_TriggerMeasurement(Dev()) != NYVEL_OK)
        return SdkFailure();
    float lab[3] = { 0.0f, 0.0f, 0.0f };
    if (NYVEL_GetTriStimulus(Dev(), lab, 0) != NYVEL_OK)
        return SdkFailure();
    spots.push_back({ lab[0], lab[1], lab[2] });
    AppendStepResult(true);
    AppendStepString(QString(),
        QStringLiteral(" (%1, %2, %3)")
            .arg(lab[0], 0, 'f', 3)
            .arg(lab[1], 0, 'f', 3)
            .arg(lab[2], 0, 'f', 3));
    mTimeMark = Timing::NowMicroseconds();
    return true;
}

bool NyvelTestReflectance::CheckLamp(const SpotList& spots)
{
    SetTitleString(tr("Lamp test"), QStringLiteral("Lamp test"));
    if (spots.empty())
        throw CheckerException("No spot measurements in previous test");
    float minL = std::numeric_limits<float>::max();
    float sumL = 0.0f;
    for (const std::vector<float>& spot : spots) {
        minL = std::min(minL, spot[0]);
        sumL += spot[0];
    }
    const float meanL = sumL / float(spots.size());
    const bool bright = minL > cMinimumLightness && meanL > cMinimumLightness;

    const QString mit = GetOption(30002, 1024);
    const QString cit = GetOption(3014, 1024);
    const QString lot = GetOption(10004, 1024);
    const QString developer = QStringLiteral(" (minL=%1 meanL=%2 MIT=%3 CIT=%4 LOT=%5)")
                                  .arg(minL, 0, 'f', 3)
                                  .arg(meanL, 0, 'f', 3)
                                  .arg(mit, cit, lot);
    bool passed = false;
    if (bright) {
        const float integration = float(mit.toInt());
        const float current = float(cit.toInt());
        const float age = float(lot.toInt());
        const float limit = age <= cLampAgeSeconds
            ? current * (1.0f + (0.6667f * age) / cLampAgeSeconds) * 1.2f
            : current * 1.6667f * 1.2f;
        passed = limit >= integration;
    }
    AppendStepResult(passed);
    AppendStepString(QString(), developer);
    return passed;
}

bool NyvelTestReflectance::CheckDrift(const SpotList& spots, double limit)
{
    SetTitleString(tr("Reflectance drift test"), QStringLiteral("Reflectance drift test"));
    const std::array<double, 3> mean = MeanSpec(spots);
    double sum = 0.0;
    for (const std::vector<float>& spot : spots)
        sum += CalculateDelta(mean, spot);
    const double m = sum / double(spots.size());
    const bool passed = m < limit;
    AppendStepResult(passed);
    AppendStepString(QString(), QStringLiteral(" (%1)").arg(m, 0, 'f', 3));
    return passed;
}

bool NyvelTestReflectance::CalibrateScan()
{
    SetTitleString(
        tr("Reflectance Scan calibration"), QStringLiteral("Reflectance Scan calibration"));
    return CalibrateMode("ReflectanceScan");
}

bool NyvelTestReflectance::CalibrateDualSpot()
{
    SetTitleString(tr("Dual Reflectance Spot calibration"),
        QStringLiteral("Dual Reflectance Spot calibration"));
    return CalibrateMode("DualReflectanceSpot");
}

bool NyvelTestReflectance::CalibrateMode(const char* mode)
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    const ProgressDialogHelper guard([this] { CloseLampProgress(); }, *this,
        &NyvelTestReflectance::DeviceEventFunction, &NYVEL_SetOption);
    if (SetOption(cModeKey, mode) != NYVEL_OK || NYVEL_Calibrate(Dev()) != NYVEL_OK)
        return SdkFailure();
    bool modeRestored = true;
    const QString report = CalibrationReport(modeRestored);
    AppendStepResult(modeRestored);
    AppendReport(report);
    mLampRestored = false;
    return modeRestored;
}

bool NyvelTestReflectance::DualSpot()
{
    SetTitleString(tr("Dual Reflectance Spot test"), QStringLiteral("Dual Reflectance Spot test"));
    if (SetOption(cModeKey, "DualReflectanceSpot") != NYVEL_OK
        || NYVEL_TriggerMeasurement(Dev()) != NYVEL_OK)
        return SdkFailure();
    AppendStepResult(true);
    return true;
}

bool NyvelTestReflectance::CalibrateDualScan()
{
    SetTitleString(tr("Dual Reflectance Scan calibration"),
        QStringLiteral("Dual Reflectance Scan calibration"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (SetOption(cModeKey, "DualReflectanceScan") != NYVEL_OK
        || NYVEL_Calibrate(Dev()) != NYVEL_OK)
        return SdkFailure();
    AppendStepResult(true);
    if (GetOption("HasWavelengthLed") == QLatin1String("1"))
        AppendStepString(QString(),
            QStringLiteral(" (WLS=") + GetOption(cWavelengthShiftOption, 1024) + QLatin1Char(')'));
    return true;
}

bool NyvelTestReflectance::Scan()
{
    SetTitleString(tr("Reflectance Scan test"), QStringLiteral("Reflectance Scan test"));
    if (SetOption(cModeKey, "ReflectanceScan") != NYVEL_OK
        || SetOption("RecognitionKey", "RecognitionDisabled") != NYVEL_OK
        || SetOption(OptionKey(30080).c_str(), "300") != NYVEL_OK
        || NYVEL_TriggerMeasurement(Dev()) != NYVEL_OK)
        return SdkFailure();
    AppendStepResult(true);
    return true;
}

std::array<double, 3> NyvelTestReflectance::MeanSpec(const SpotList& spots)
{
    const std::vector<double> mean = SpotStatistics::Mean(spots);
    return { mean[0], mean[1], mean[2] };
}

QString NyvelTestReflectance::CalibrationReport(bool& modeRestored)
{
    QStringList parts;
    if (mLampRestored)
        parts << QStringLiteral("Restored standard lamp conditions");
    const QByteArray mode = GetOption(cModeKey).toLatin1();
    SetOption(cModeKey, "LampDrift");
    const QString slope = GetOption(30253, 1024);
    const QString slopeError = GetOption(30254, 1024);
    // Left in the lamp-drift mode, the instrument would measure the next spots wrongly.
    modeRestored = SetOption(cModeKey, mode.constData()) == NYVEL_OK;
    if (!slope.isEmpty() && !slopeError.isEmpty())
        parts << QStringLiteral("slope=%1 (%2)").arg(slope, slopeError);
    if (GetOption("HasWavelengthLed") == QLatin1String("1"))
        parts << QStringLiteral("WLS=") + GetOption(cWavelengthShiftOption, 1024);
    if (!modeRestored && !IsOrvoOpen())
        parts << QStringLiteral("Orvo disconnected");
    else if (!modeRestored)
        parts
            << QStringLiteral("measurement mode '%1' not restored").arg(QString::fromLatin1(mode));
    return parts.join(QStringLiteral(", "));
}

void NyvelTestReflectance::AppendReport(const QString& report)
{
    if (!report.isEmpty())
        AppendStepString(QString(), QStringLiteral(" (") + report + QLatin1Char(')'));
}

void NyvelTestReflectance::DeviceEventFunction(
    NYVEL_Device_* device, unsigned int event, void* context)
{
    auto* test = static_cast<NyvelTestReflectance*>(static_cast<NyvelSingleTest*>(context));
    if (event != NYVEL_EVENT_LAMP_RESTORE || !test || !test->GetParentSuite()
        || device != test->GetParentSuite()->Dev())
        return;
    test->mLampRestored = true;
    test->ShowLampProgress();
}

// On the SDK's event thread, while the worker waits inside the calibration. One dialog per
// test: a second restore shows the same dialog again and restarts its bar. The dialog is taken
// under the lock and driven outside it, since each call waits for the GUI thread; the calls
// never overlap with closing it, which comes only after the callback is taken back.
void NyvelTestReflectance::ShowLampProgress()
{
    ProgressDialogUIHelper* progress = LampProgress();
    if (progress) {
        progress->Show();
    } else {
        auto created
            = SheetOpener::Open(*this, &ProgressDialogUIHelper::CreateDlg, tr("Orvo Calibration"),
                tr("Restoring standard lamp conditions. This is infrequently necessary. Please "
                   "leave the instrument on the white tile during the process."),
                cLampRestoreSeconds);
        progress = created.get();
        QMutexLocker lock(&mProgressMutex);
        mProgress = std::move(created);
    }
    progress->StartProgressTimer();
}

void NyvelTestReflectance::CloseLampProgress()
{
    if (ProgressDialogUIHelper* progress = LampProgress())
        progress->Close();
}

ProgressDialogUIHelper* NyvelTestReflectance::LampProgress()
{
    QMutexLocker lock(&mProgressMutex);
    return mProgress.get();
}
