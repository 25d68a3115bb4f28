/*
 * Runs as one of two tests chosen by the constructor flag: one calibrates the ambient mode, the
 * other takes a measurement and checks that enough light arrived. Calibrate selects the mode and
 * Measure does not, so the calibrating test has to come first in the suite. Both get no step when
 * the ambient head is not flagged or the mode is not offered.
 */
#include "Orvo3/Orvo3TestAmbient.h"

#include "Orvo3/Orvo3Handheld.h"
#include "Tests/CheckerException.h"
#include "Tests/HandheldCalibration.h"

namespace {

constexpr const char* cAmbientMode = "AmbientLightSpot";
// Seconds of calibration a repetition needs left.
constexpr int cRetryCalibrationLeft = 120;
constexpr ORVO3_ResultType cAmbientHeadMissing = 23;

using Calibration = HandheldCalibration<Orvo3Handheld>;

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
    // The mode is really switched on the device, although the method is const, before the
    // remaining time is read.
    if (ORVO3_SetOption(Dev(), "MeasurementMode", cAmbientMode) != ORVO3_Success)
        return false;
    // Exactly 120 seconds is refused and 121 allowed; a text that is no number counts as 0 and
    // also refuses.
    return GetOption("TimeUntilCalibrationExpire").toInt() > cRetryCalibrationLeft;
}

QString Orvo3TestAmbient::FailTip() const
{
    return Calibration::FailTip<Orvo3TestAmbient>(*this);
}

void Orvo3TestAmbient::CreateTests()
{
    // Read now rather than in the constructor, because the flag can change while earlier tests
    // run.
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
    // A refusal ends the step before any calibration starts.
    if (!Calibration::SetColorimetry(*this, cAmbientMode))
        return false;
    // The calibration has already run when Finish is entered, since its result is an argument; the
    // lambda leaves the wavelength check for Finish to call.
    return Calibration::Finish(*this, ORVO3_Calibrate(Dev()), tr(cUsbTip),
        [this](bool&) { return Calibration::WavelengthShift(*this); });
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
        // The tip is set before CallCheck writes the failed verdict.
        if (result == cAmbientHeadMissing)
            SetCustomFailTip(tr("Ambient light measuring head not detected"));
        return CallCheck(result);
    };
    if (!checked(ORVO3_TriggerMeasurement(Dev())))
        return false;
    float xyz[3] = { 0.0f, 0.0f, 0.0f };
    if (!checked(ORVO3_GetTriStimulus(Dev(), xyz, 0)))
        return false;
    // The sum of the squares, not a luminance: X=3, Y=4, Z=0 gives 25. A value equal to the limit
    // passes.
    const float level = xyz[0] * xyz[0] + xyz[1] * xyz[1] + xyz[2] * xyz[2];
    const bool passed = LevelPasses(level);
    if (!passed)
        AppendStepString(tr("Level of measurement too low (is: %1, limit: %2)\n")
                             .arg(level, 0, 'f', 2)
                             .arg(LevelLimit, 0, 'f', 2),
            QString());
    AppendStepResult(passed);
    // Only the developer sees the three raw values, added after the verdict whether it passed or
    // failed.
    AppendStepString(QString(),
        QStringLiteral(" (X=%1 Y=%2 Z=%3)")
            .arg(xyz[0], 0, 'f', 3)
            .arg(xyz[1], 0, 'f', 3)
            .arg(xyz[2], 0, 'f', 3));
    ORVO3_SetOption(Dev(), "IndicatorLedKey", "IndicatorLedSucceeded");
    return passed;
}
