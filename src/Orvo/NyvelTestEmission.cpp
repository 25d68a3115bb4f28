#include "Orvo/NyvelTestEmission.h"

#include "Orvo/NyvelSuite.h"
#include "Tests/CheckerException.h"
#include "Tests/EmissionDialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

namespace {

// Seconds of calibration that a repetition needs left to skip calibrating.
constexpr int cRetryCalibrationLeft = 120;
constexpr int cLastPatch = EmissionTest::NumberOfColors - 1;

} // namespace

NyvelTestEmission::NyvelTestEmission(NyvelSuite* suite)
    : NyvelSingleTest(tr("Emission test"), QStringLiteral("Emission test"), suite)
    , mEmission(*this)
{
}

NyvelTestEmission::~NyvelTestEmission() = default;

bool NyvelTestEmission::AllowsRetry() const
{
    if (!IsOrvoOpen())
        return false;
    NYVEL_Device_* device = GetParentSuite()->Dev();
    if (NYVEL_SetOption(device, "MeasurementMode", "EmissionSpot") != NYVEL_OK)
        return false;
    return GetOption("TimeUntilCalibrationExpire").toInt() > cRetryCalibrationLeft;
}

void NyvelTestEmission::CreateTests()
{
    if (!GetOption("AvailableMeasurementModes").contains(QLatin1String("EmissionSpot")))
        return;
    AddStep([this] { return Calibrate(); });
    AddStep([this] { return PlaceNYVELOnScreen(); });
    for (int index = 0; index < EmissionTest::NumberOfColors; ++index)
        AddStep([this, index] { return Measure(index); });
    AddStep([this] { return mEmission.CheckColors(); });
}

void NyvelTestEmission::TearDown()
{
    NYVEL_SetGlobalOption("OnMeasurementSuccessNoLedIndication", "0");
    mDialog.reset();
    mEmission.Reset();
}

bool NyvelTestEmission::Calibrate()
{
    SetTitleString(tr("Emission calibration"), QStringLiteral("Emission calibration"));
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    // The instrument's light does not signal each patch's measurement.
    NYVEL_SetGlobalOption("OnMeasurementSuccessNoLedIndication", "1");
    if (SetOption("MeasurementMode", "EmissionSpot") != NYVEL_OK)
        return SdkFailure();
    // A repetition keeps the calibration, which has time left, but sets the colour space
    // again: the patches are judged in XYZ, also after the Orvo was reconnected.
    const bool repeated = GetRetry() >= 1;
    if (!repeated) {
        const std::uint32_t code = NYVEL_Calibrate(Dev());
        if (code == NYVEL_ERR_NOT_ON_WHITE_TILE) {
            AppendStepString(QString(), SdkErrorDetail());
            SetCustomFailTip(tr("Check if the Orvo is positioned properly on the white tile!\nIs "
                                "the protection slider of the white tile open?"));
            return false;
        }
        if (code != NYVEL_OK)
            return SdkFailure();
    }
    if (SetOption("Colorimetric.Illumination", "Emission") != NYVEL_OK
        || SetOption("Colorimetric.Observer", "TwoDegree") != NYVEL_OK)
        return SdkFailure();
    const bool xyz = SetOption("ColorSpaceDescription.Type", "CIEXYZ") == NYVEL_OK;
    if (repeated && xyz)
        AppendStepString(tr(": ") + tr("Skipped"), QStringLiteral(": Skipped"));
    else
        AppendStepResult(xyz);
    if (!xyz)
        AppendStepString(QString(), SdkErrorDetail());
    return xyz;
}

bool NyvelTestEmission::PlaceNYVELOnScreen()
{
    SetTitleString(tr("Prepare the instrument for emission measurement"),
        QStringLiteral("Prepare the instrument for emission measurement"));
    // Presses and events of an earlier attempt do not count.
    Wait()->Update([](TestWait::State& state) { state.continuePressed = false; });
    mDialog = SheetOpener::Open(
        *this, &EmissionDialogUIHelper::CreateDlg, EmissionDialog::OrvoE, GetUserName());
    DeviceEventGuard events = GuardDeviceEvents(&NyvelTestEmission::DeviceEventFunction);

    // The dialog's Continue or the instrument's button; a stop or an instrument that is gone
    // ends the wait as well.
    const auto outcome = mEmission.WaitForPlacement(
        *mDialog, NYVEL_EVENT_BUTTON_PRESSED, [this] { return IsOrvoOpen(); });
    events.Release();
    if (outcome == TestWait::Outcome::Disconnected) {
        AppendStepResult(false);
        AppendStepString(QStringLiteral(" (") + EventStringUser(NYVEL_EVENT_ORVO_DISCONNECTED)
                + QLatin1Char(')'),
            QStringLiteral(" (") + EventString(NYVEL_EVENT_ORVO_DISCONNECTED) + QLatin1Char(')'));
        return false;
    }
    return outcome == TestWait::Outcome::Done && !IsAborting();
}

bool NyvelTestEmission::Measure(int index)
{
    const bool measured = mEmission.MeasurePatch(index, *mDialog, [this](float(&xyz)[3]) {
        if (NYVEL_TriggerMeasurement(Dev()) != NYVEL_OK
            || NYVEL_GetTriStimulus(Dev(), xyz, 0) != NYVEL_OK)
            return SdkFailure();
        return true;
    });
    // The light signals success after the last patch, before the colours are judged.
    if (measured && index >= cLastPatch)
        NYVEL_SetOption(Dev(), "IndicatorLedKey", "IndicatorLedSucceeded");
    return measured;
}

void NyvelTestEmission::DeviceEventFunction(
    NYVEL_Device_* device, unsigned int event, void* context)
{
    // Only the button's press counts here.
    if (event == NYVEL_EVENT_BUTTON_PRESSED)
        SeeSuiteDeviceEvent(device, event, context);
}
