#include "Orvo3/Orvo3TestAmbient.h"

#include "Tests/CheckerException.h"

#include <QStringList>

namespace {

constexpr const char* cAmbientMode = "AmbientLightSpot";
// Seconds of calibration a repetition needs left.
constexpr int cRetryCalibrationLeft = 120;
constexpr ORVO3_ResultType cUsbPowerProblem = 53;
constexpr ORVO3_ResultType cAmbientHeadMissing = 23;

struct Setting
{
    const char* key;
    const char* value;
};

constexpr Setting cCalibrationSettings[]
    = { { "MeasurementMode", cAmbientMode }, { "Colorimetric.Illumination", "D50" },
          { "Colorimetric.Observer", "TwoDegree" }, { "ColorSpaceDescription.Type", "CIELab" } };

} // namespace

Orvo3TestAmbient::Orvo3TestAmbient(Orvo3Suite* suite, bool calibrate)
    : Orvo3SingleTest(tr("Ambient test"), QStringLiteral("Ambient test"), suite)
    , mCalibrate(calibrate)
{
}

bool Orvo3TestAmbient::AllowsRetry() const
{
    if (!IsOrvo3Open())
        return false;
    if (ORVO3_SetOption(Dev(), "MeasurementMode", cAmbientMode) != ORVO3_Success)
        return false;
    return GetOption("TimeUntilCalibrationExpire").toInt() > cRetryCalibrationLeft;
}

QString Orvo3TestAmbient::FailTip() const
{
    if (!CustomFailTip().isEmpty())
        return CustomFailTip();
    return QStringList { tr("Are the measurement head and the white tile clean?"),
        tr("Is the protective slider for the white tile open?"),
        tr("Is the right head mounted (Standard and ambient light measuring head)?"),
        tr("Is the Orvo 3 placed on the white tile?"),
        tr("Try the following steps and repeat the test"), tr("Close all other applications."),
        tr("Disable the sleep mode."), tr("Connect laptop to power."),
        tr("Remove unused PCMCIA cards."),
        tr("Please connect the Orvo 3 directly to a main USB port. Do not connect it to the "
           "keyboard or a non powered USB hub.") }
        .join(QLatin1Char('\n'));
}

void Orvo3TestAmbient::CreateTests()
{
    if (!GetParentSuite() || !GetParentSuite()->DeviceAmbient())
        return;
    if (GetOption("32060") != QLatin1String("1")
        || !GetOption("AvailableMeasurementModes").contains(QLatin1String(cAmbientMode)))
        return;
    if (mCalibrate)
        AddStep([this] { return Calibrate(); });
    else
        AddStep([this] { return Measure(); });
}

void Orvo3TestAmbient::TearDown() { }

bool Orvo3TestAmbient::Calibrate()
{
    SetTitleString(tr("Ambient calibration"), QStringLiteral("Ambient calibration"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    for (const Setting& setting : cCalibrationSettings) {
        if (!SetChecked(setting.key, setting.value))
            return false;
    }
    const ORVO3_ResultType result = ORVO3_Calibrate(Dev());
    if (result == ORVO3_Success) {
        AppendStepResult(true);
        CalibrationReport();
        return true;
    }
    AppendStepResult(false);
    const QString user = ResultStringUser(result);
    AppendStepString(user.isEmpty() ? QString() : QStringLiteral(" (") + user + QLatin1Char(')'),
        SdkErrorDetail());
    CalibrationReport();
    if (result == cUsbPowerProblem)
        SetCustomFailTip(tr("Please connect the Orvo 3 directly to a main USB port. Do not "
                            "connect it to the keyboard or a non powered USB hub."));
    return false;
}

void Orvo3TestAmbient::CalibrationReport()
{
    if (GetOption("HasWavelengthLed") == QLatin1String("1"))
        AppendStepString(
            QString(), QStringLiteral(" (WLS=") + GetOption("28050") + QLatin1Char(')'));
}

bool Orvo3TestAmbient::LevelPasses(float level)
{
    return level >= LevelLimit;
}

bool Orvo3TestAmbient::Measure()
{
    SetTitleString(tr("Ambient test"), QStringLiteral("Ambient test"));
    // A missing head gets its own tip; every call's error text goes to the developer.
    const auto checked = [this](ORVO3_ResultType result) {
        if (result == cAmbientHeadMissing)
            SetCustomFailTip(tr("Ambient light measuring head not detected"));
        return CallCheck(result);
    };
    if (!checked(ORVO3_TriggerMeasurement(Dev())))
        return false;
    float xyz[3] = { 0.0f, 0.0f, 0.0f };
    if (!checked(ORVO3_GetTriStimulus(Dev(), xyz, 0)))
        return false;
    const float level = xyz[0] * xyz[0] + xyz[1] * xyz[1] + xyz[2] * xyz[2];
    const bool passed = LevelPasses(level);
    if (!passed)
        AppendStepString(tr("Level of measurement too low (is: %1, limit: %2)\n")
                             .arg(level, 0, 'f', 2)
                             .arg(LevelLimit, 0, 'f', 2),
            QString());
    AppendStepResult(passed);
    AppendStepString(QString(),
        QStringLiteral(" (X=%1 Y=%2 Z=%3)")
            .arg(xyz[0], 0, 'f', 3)
            .arg(xyz[1], 0, 'f', 3)
            .arg(xyz[2], 0, 'f', 3));
    ORVO3_SetOption(Dev(), "IndicatorLedKey", "IndicatorLedSucceeded");
    return passed;
}
