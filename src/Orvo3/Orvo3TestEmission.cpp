#include "Orvo3/Orvo3TestEmission.h"

#include "Tests/CheckerException.h"
#include "Tests/EmissionDialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

namespace {

// Seconds of calibration that a repetition needs left to skip calibrating.
constexpr int cRetryCalibrationLeft = 120;
constexpr int cLastPatch = EmissionTest::NumberOfColors - 1;
constexpr ORVO3_ResultType cNotOnWhiteTile = 54;

} // namespace

Orvo3TestEmission::Orvo3TestEmission(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Emission test"), QStringLiteral("Emission test"), suite)
    , mEmission(*this)
{
}

Orvo3TestEmission::~Orvo3TestEmission() = default;

bool Orvo3TestEmission::AllowsRetry() const
{
    if (!IsOrvo3Open())
        return false;
    if (ORVO3_SetOption(Dev(), "MeasurementMode", "EmissionSpot") != ORVO3_Success)
        return false;
    return GetOption("TimeUntilCalibrationExpire").toInt() > cRetryCalibrationLeft;
}

void Orvo3TestEmission::CreateTests()
{
    if (!GetOption("AvailableMeasurementModes").contains(QLatin1String("EmissionSpot")))
        return;
    AddStep([this] { return Calibrate(); });
    AddStep([this] { return PlaceNYVELOnScreen(); });
    for (int index = 0; index < EmissionTest::NumberOfColors; ++index)
        AddStep([this, index] { return Measure(index); });
    AddStep([this] { return mEmission.CheckColors(); });
}

void Orvo3TestEmission::TearDown()
{
    ORVO3_SetGlobalOption("OnMeasurementSuccessNoLedIndication", "0");
    mDialog.reset();
    mEmission.Reset();
}

bool Orvo3TestEmission::Calibrate()
{
    SetTitleString(tr("Emission calibration"), QStringLiteral("Emission calibration"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    // The instrument's light does not signal each patch's measurement.
    ORVO3_SetGlobalOption("OnMeasurementSuccessNoLedIndication", "1");
    if (!SetChecked("MeasurementMode", "EmissionSpot"))
        return false;
    // A repetition keeps the calibration, which has time left, but sets the colour space
    // again: the patches are judged in XYZ.
    const bool repeated = GetRetry() >= 1;
    if (!repeated) {
        const ORVO3_ResultType result = ORVO3_Calibrate(Dev());
        if (result == cNotOnWhiteTile) {
            AppendStepString(QString(), SdkErrorDetail());
            SetCustomFailTip(tr("Check if the Orvo 3 is positioned properly on the white "
                                "tile!\nIs the protection slider of the white tile open?"));
            return false;
        }
        if (!CallCheck(result))
            return false;
    }
    if (!SetChecked("Colorimetric.Illumination", "Emission")
        || !SetChecked("Colorimetric.Observer", "TwoDegree"))
        return false;
    const bool xyz = SetOption("ColorSpaceDescription.Type", "CIEXYZ") == ORVO3_Success;
    if (repeated && xyz)
        AppendStepString(tr(": ") + tr("Skipped"), QStringLiteral(": Skipped"));
    else
        AppendStepResult(xyz);
    AppendSdkErrorText();
    return xyz;
}

bool Orvo3TestEmission::PlaceNYVELOnScreen()
{
    SetTitleString(tr("Prepare the instrument for emission measurement"),
        QStringLiteral("Prepare the instrument for emission measurement"));
    // A press of an earlier attempt does not count.
    Wait()->Update([](TestWait::State& state) { state.continuePressed = false; });
    mDialog = SheetOpener::Open(
        *this, &EmissionDialogUIHelper::CreateDlg, EmissionDialog::Orvo3, GetUserName());
    DeviceEventGuard events = GuardDeviceEvents(&Orvo3TestEmission::DeviceEventFunction);
    // The dialog's Continue or the instrument's button; a stop or an instrument that is gone
    // ends the wait as well.
    const auto outcome = mEmission.WaitForPlacement(
        *mDialog, ORVO3_EventButtonPressed, [this] { return IsOrvo3Open(); });
    events.Release();
    if (outcome == TestWait::Outcome::Disconnected) {
        AppendStepResult(false);
        AppendStepString(
            QStringLiteral(" (") + EventStringUser(ORVO3_EventDisconnected) + QLatin1Char(')'),
            QStringLiteral(" (") + EventString(ORVO3_EventDisconnected) + QLatin1Char(')'));
        return false;
    }
    return outcome == TestWait::Outcome::Done && !IsAborting();
}

bool Orvo3TestEmission::Measure(int index)
{
    const bool measured = mEmission.MeasurePatch(index, *mDialog, [this](float(&xyz)[3]) {
        return CallCheck(ORVO3_TriggerMeasurement(Dev()))
            && CallCheck(ORVO3_GetTriStimulus(Dev(), xyz, 0));
    });
    // The light signals success after the last patch, before the colours are judged.
    if (measured && index >= cLastPatch)
        ORVO3_SetOption(Dev(), "IndicatorLedKey", "IndicatorLedSucceeded");
    return measured;
}

void Orvo3TestEmission::DeviceEventFunction(
    ORVO3_Device_* device, unsigned int event, void* context)
{
    // Only the button's press counts here.
    if (event == ORVO3_EventButtonPressed)
        SeeSuiteDeviceEvent(device, event, context);
}
