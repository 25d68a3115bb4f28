/*
 * Has the user place the instrument on the screen, sets the SDK up for emission, measures one
 * patch per step and ends with the colour check. The steps depend on their order: the first opens
 * the sheet that the measuring steps use, and the second selects the mode they measure in. If the
 * instrument lacks the emission mode, no step is added at all.
 */
#include "Dablo/DabloEmission.h"

#include "Dablo/Dablo.h"
#include "Dablo/DabloSuite.h"
#include "Sdk/Dablo/DabloSDK.h"
#include "Tests/EmissionDialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

#include <limits>

DabloEmission::DabloEmission(TestSuite* suite)
    : SingleTest(tr("Emission"), QStringLiteral("Emission"), suite)
    , mEmission(*this)
{
}

// Defined here because the unique_ptr needs the complete helper type to delete it, and the header
// just declares that type.
DabloEmission::~DabloEmission() = default;

// A retry needs the same instrument as before: a different one on the cable has another serial
// number than the suite noted.
bool DabloEmission::AllowsRetry() const
{
    const TestSuite* suite = GetParentSuite();
    return DABLO_IsConnected() == DABLO_Success && suite
        && suite->GetSerial() == DabloSuite::Option("SerialNumber");
}

void DabloEmission::CreateTests()
{
    if (!DabloSuite::HasMode("SingleEmission"))
        return;
    AddStep([this] { return PlaceDabloOnDisplay(); });
    AddStep([this] { return PrepareMeasurement(); });
    // The index is captured by value, since the step outlives the loop variable.
    for (int index = 0; index < EmissionTest::NumberOfColors; ++index)
        AddStep([this, index] { return Measure(index); });
    AddStep([this] { return mEmission.CheckColors(); });
}

void DabloEmission::TearDown()
{
    DABLO_RemoveDeviceMessageHandler(nullptr);
    // Measure dereferences mDialog, so after this no patch can be measured until
    // PlaceDabloOnDisplay has opened a new sheet.
    mDialog.reset();
}

bool DabloEmission::SdkFailure()
{
    AppendStepResult(false);
    AppendStepString(QString(), DabloSuite::ErrorSuffix());
    return false;
}

bool DabloEmission::PlaceDabloOnDisplay()
{
    SetTitleString(tr("Prepare Dablo for emission measurement"),
        QStringLiteral("Prepare Dablo for emission measurement"));
    const DabloSuite* suite = DabloSuite::Of(*this);
    // Without a suite the colour is unknown and the white picture is taken.
    const EmissionDialog::DeviceType type = !suite || suite->IsWhiteDevice()
        ? EmissionDialog::DabloWhite
        : EmissionDialog::DabloBlack;
    // A Continue of an earlier attempt does not count; a stop, even one that came before the
    // sheet, ends the wait, which is the test's own.
    Wait()->Update([](TestWait::State& state) { state.continuePressed = false; });
    mDialog = SheetOpener::Open(*this, &EmissionDialogUIHelper::CreateDlg, type, GetUserName());
    // The Dablo's button does not place it: no event of that number comes.
    const auto outcome
        = mEmission.WaitForPlacement(*mDialog, std::numeric_limits<unsigned int>::max(),
            [] { return DABLO_IsConnected() == DABLO_Success; });
    // A placement confirmed while the test is being aborted still fails.
    const bool passed = outcome == TestWait::Outcome::Done && !IsAborting();
    AppendStepResult(passed);
    if (outcome == TestWait::Outcome::Disconnected)
        AppendStepString(QStringLiteral(" (") + Dablo::ResultStringUser(DABLO_DeviceNotConnected)
                + QLatin1Char(')'),
            QStringLiteral(" (") + Dablo::ResultString(DABLO_DeviceNotConnected)
                + QLatin1Char(')'));
    return passed;
}

bool DabloEmission::PrepareMeasurement()
{
    SetTitleString(
        tr("Prepare emission measurement"), QStringLiteral("Prepare emission measurement"));
    mEmission.Reset();
    const DABLO_ResultType position = DABLO_GetSensorPosition();
    // The settings are sent in list order, and the first one refused ends the step with the SDK's
    // error.
    if (position == DABLO_PositionSubstrate) {
        static const char* const cSettings[][2] = {
            { "MeasurementMode", "SingleEmission" },
            { "Colorimetric.Illumination", "Emission" },
            { "Colorimetric.Observer", "TwoDegree" },
            { "ColorSpaceDescription.Type", "CIEXYZ" },
        };
        for (const auto& setting : cSettings) {
            if (DABLO_SetOption(setting[0], setting[1]) != DABLO_Success)
                return SdkFailure();
        }
        AppendStepResult(true);
        return true;
    }
    AppendStepResult(false);
    // The sensor call returns dial positions and other results in one type. Values above the
    // substrate position, up to ambient, are real but wrong positions and the user is told so; the
    // log gives anything else to the developer alone.
    if (position > DABLO_PositionSubstrate && position <= DABLO_PositionAmbient)
        AppendStepString(QStringLiteral(" (") + tr("Wrong position") + QLatin1Char(')'),
            QStringLiteral(" (Wrong position: %1)").arg(Dablo::ResultString(position)));
    else
        AppendStepString(QString(), QStringLiteral(" (%1)").arg(Dablo::ResultString(position)));
    ShowMessage(tr("Wrong position"), tr("Turn your Dablo dial to the down position."));
    return false;
}

bool DabloEmission::Measure(int index)
{
    // MeasurePatch gets the reading through this callback, which fills xyz. The trigger must
    // succeed before the values are fetched, or they would not belong to this patch. Either
    // failure logs its verdict in SdkFailure.
    return mEmission.MeasurePatch(index, *mDialog, [this](float(&xyz)[3]) {
        if (DABLO_TriggerMeasurement() != DABLO_Success
            || DABLO_GetTriStimulus(xyz, 0) != DABLO_Success)
            return SdkFailure();
        return true;
    });
}
