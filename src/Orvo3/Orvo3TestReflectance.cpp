#include "Orvo3/Orvo3TestReflectance.h"

#include "Tests/CheckerException.h"
#include "Tests/ProgressDialogHelper.h"
#include "Utilities/System/Timing.h"

#include <QStringList>

#include <algorithm>
#include <limits>

using Korvel::Utilities::Time::Timing;

QMap<bool, QString> Orvo3TestReflectance::mTitles;

namespace {

constexpr unsigned long cSpotGapMilliseconds = 3000;
constexpr float cMinimumLightness = 30.0f;
constexpr double cDriftLimit = 0.1;
// The option that renews the wavelength reference: "-1" during the test, "1" after it.
constexpr int cWavelengthRenewOption = 32004;
constexpr int cWavelengthShiftOption = 28050;
constexpr int cMinimalIntegrationOption = 30002;
constexpr int cLedOnTimeOption = 10004;
constexpr int cScanLengthOption = 30080;
constexpr int cBufferSize = 1024;

const char* const cModeKey = "MeasurementMode";

} // namespace

Orvo3TestReflectance::Orvo3TestReflectance(Orvo3Suite* suite, bool standard)
    : Orvo3SingleTest(tr(mTitles[standard].toUtf8().constData()), mTitles[standard], suite)
    , mStandard(standard)
{
    StoreTitles();
}

Orvo3TestReflectance::Orvo3TestReflectance(
    const QString& userTitle, const QString& developerTitle, Orvo3Suite* suite)
    : Orvo3SingleTest(userTitle, developerTitle, suite)
{
}

void Orvo3TestReflectance::StoreTitles()
{
    mTitles.insert(true, QT_TR_NOOP("Reflectance test"));
    mTitles.insert(false, QT_TR_NOOP("Reflectance test (M3)"));
}

const char* Orvo3TestReflectance::SpotMode() const
{
    return mStandard ? "ReflectanceSpot" : "ReflectanceM3Spot";
}

const char* Orvo3TestReflectance::ScanMode() const
{
    return mStandard ? "ReflectanceScan" : "ReflectanceM3Scan";
}

bool Orvo3TestReflectance::AllowsRetry() const
{
    return false;
}

QString Orvo3TestReflectance::FailTip() const
{
    const QString custom = CustomFailTip();
    if (!custom.isEmpty())
        return custom;
    return QStringList { tr("Are the measurement head and the white tile clean?"),
        tr("Is the protective slider for the white tile open?"),
        tr("Is the right head mounted (Standard or M3)?"),
        tr("Is the Orvo 3 placed on the white tile?"),
        tr("Try the following steps and repeat the test"), tr("Close all other applications."),
        tr("Disable the sleep mode."), tr("Connect laptop to power."),
        tr("Remove unused PCMCIA cards."),
        tr("Please connect the Orvo 3 directly to a main USB port. Do not connect it to the "
           "keyboard or a non powered USB hub.") }
        .join(QLatin1Char('\n'));
}

void Orvo3TestReflectance::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (!mStandard && !GetParentSuite()->DeviceM3())
        return;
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
}

void Orvo3TestReflectance::Setup()
{
    if (SetOption(OptionKey(cWavelengthRenewOption).c_str(), "-1") != ORVO3_Success)
        throw CheckerException("WL renew");
}

void Orvo3TestReflectance::TearDown()
{
    if (SetOption(OptionKey(cWavelengthRenewOption).c_str(), "1") != ORVO3_Success)
        throw CheckerException("WL reset renew");
}

bool Orvo3TestReflectance::CalibrateSpot()
{
    SetTitleString(tr("Reflectance Spot calibration"), "Reflectance Spot calibration");
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (!SetChecked(cModeKey, SpotMode()) || !SetChecked("Colorimetric.Illumination", "D50")
        || !SetChecked("Colorimetric.Observer", "TwoDegree")
        || !SetChecked("ColorSpaceDescription.Type", "CIELab"))
        return false;
    const ProgressDialogHelper guard(
        {}, *this, &Orvo3SingleTest::SeeSuiteDeviceEvent, &ORVO3_SetOption);
    const ORVO3_ResultType result = ORVO3_Calibrate(Dev());
    if (result != ORVO3_Success) {
        const QString error = LastError();
        AppendStepResult(false);
        const QString user = ResultStringUser(result);
        AppendStepString(user.isEmpty() ? QString() : " (" + user + ")", " (" + error + ")");
        CalibrationReport();
        if (result == ORVO3_UsbPowerProblem)
            SetCustomFailTip(tr("Please connect the Orvo 3 directly to a main USB port. Do not "
                                "connect it to the keyboard or a non powered USB hub."));
        return false;
    }
    AppendStepResult(true);
    CalibrationReport();
    mLastMeasurement = Timing::NowMicroseconds();
    return true;
}

bool Orvo3TestReflectance::Spot(int index, SpotList& list)
{
    SetTitleString(tr("Reflectance Spot measurement %1", "number, eg 3").arg(index + 1),
        QString("Reflectance Spot measurement %1").arg(index + 1));
    if (!SetChecked(cModeKey, SpotMode()))
        return false;
    if (!mLastMeasurement.is_not_a_date_time())
        Timing::WaitAtLeast(mLastMeasurement, cSpotGapMilliseconds);
    if (!CallCheck(ORVO3_TriggerMeasurement(Dev())))
        return false;
    float lab[3] = { 0.0f, 0.0f, 0.0f };
    if (!CallCheck(ORVO3_GetTriStimulus(Dev(), lab, 0)))
        return false;
    list.push_back({ lab[0], lab[1], lab[2] });
    AppendStepResult(true);
    AppendStepString(QString(),
        QString(" (%1, %2, %3)")
            .arg(lab[0], 0, 'f', 3)
            .arg(lab[1], 0, 'f', 3)
            .arg(lab[2], 0, 'f', 3));
    mLastMeasurement = Timing::NowMicroseconds();
    return true;
}

bool Orvo3TestReflectance::CheckLamp(const SpotList& list)
{
    SetTitleString(tr("Illumination test"), "Illumination test");
    if (list.empty())
        throw CheckerException("No spot measurements in previous test");
    float minL = std::numeric_limits<float>::max();
    float sumL = 0.0f;
    for (const std::vector<float>& spot : list) {
        minL = std::min(minL, spot[0]);
        sumL += spot[0];
    }
    const float meanL = sumL / float(list.size());
    const bool passed = minL > cMinimumLightness && meanL > cMinimumLightness;
    const QString mit = GetOption(cMinimalIntegrationOption, cBufferSize);
    const QString lot = GetOption(cLedOnTimeOption, cBufferSize);
    AppendStepResult(passed);
    AppendStepString(QString(),
        QString(" (minL=%1 meanL=%2 MIT=%3 LOT=%4)")
            .arg(minL, 0, 'f', 3)
            .arg(meanL, 0, 'f', 3)
            .arg(mit, lot));
    return passed;
}

bool Orvo3TestReflectance::CheckDrift(const SpotList& list, double limit)
{
    SetTitleString(tr("Reflectance drift test"), "Reflectance drift test");
    // Without measurements there is no drift to judge.
    if (list.empty()) {
        AppendStepResult(false);
        AppendStepString(QString(), " (no measurements)");
        return false;
    }
    const std::vector<double> mean = MeanSpec(list);
    double sum = 0.0;
    for (const std::vector<float>& spot : list)
        sum += CalculateDelta(mean, spot);
    const double average = sum / double(list.size());
    const bool passed = limit > average;
    AppendStepResult(passed);
    AppendStepString(QString(), QString(" (%1)").arg(average, 0, 'f', 3));
    return passed;
}

bool Orvo3TestReflectance::CalibrateScan()
{
    SetTitleString(tr("Reflectance Scan calibration"), "Reflectance Scan calibration");
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    const ProgressDialogHelper guard(
        {}, *this, &Orvo3SingleTest::SeeSuiteDeviceEvent, &ORVO3_SetOption);
    if (!SetChecked(cModeKey, ScanMode()) || !CallCheck(ORVO3_Calibrate(Dev())))
        return false;
    AppendStepResult(true);
    CalibrationReport();
    return true;
}

bool Orvo3TestReflectance::Scan()
{
    SetTitleString(tr("Reflectance Scan test"), "Reflectance Scan test");
    if (!SetChecked(cModeKey, ScanMode()) || !SetChecked("RecognitionKey", "RecognitionDisabled")
        || !SetChecked(OptionKey(cScanLengthOption).c_str(), "300"))
        return false;
    const ORVO3_ResultType result = ORVO3_TriggerMeasurement(Dev());
    AppendStepResult(result == ORVO3_Success);
    AppendSdkErrorText();
    return result == ORVO3_Success;
}

void Orvo3TestReflectance::CalibrationReport()
{
    if (GetOption("HasWavelengthLed") == "1")
        AppendStepString(
            QString(), " (WLS=" + GetOption(cWavelengthShiftOption, cBufferSize) + ")");
}

std::vector<double> Orvo3TestReflectance::MeanSpec(const SpotList& list)
{
    return SpotStatistics::Mean(list);
}
