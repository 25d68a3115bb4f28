/*
 * Runs the colorimeter's screen measurement, from the question about the screen type to the colour
 * check. The answer in mLcd and the instrument's ambient support decide which calibration step
 * acts; a step that does not apply returns true without a title. The placement step opens the
 * emission sheet, which the calibration on white and the patch measurements use, so it must come
 * before them. mEmission measures and judges the patches, and TearDown drops the sheet and resets
 * mEmission.
 */
#include "Glimo2/Glimo2Emission.h"

#include "Glimo2/Glimo2.h"
#include "Tests/CheckerException.h"
#include "Tests/ConnectedDevicePaths.h"
#include "Tests/EmissionDialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"
#include "Utilities/USB/USBDeviceType.h"

#include <QMessageBox>

#include <algorithm>

namespace {

// An event number that the colorimeter, which reports no events, never sends.
constexpr unsigned int cNoButtonEvent = 0;

} // namespace

Glimo2Emission::Glimo2Emission(Glimo2Suite* suite)
    : Glimo2SingleTest(tr("Emission"), QStringLiteral("Emission"), suite)
    , mEmission(*this)
{
}

// Defined here because the header only forward-declares EmissionDialogUIHelper, and the unique_ptr
// needs the complete type to delete it.
Glimo2Emission::~Glimo2Emission() = default;

bool Glimo2Emission::AllowsRetry() const
{
    return true;
}

void Glimo2Emission::CreateTests()
{
    AddStep([this] { return AskForScreenType(); });
    AddStep([this] { return CalibrateOnSurface(); });
    AddStep([this] { return PlaceInstrumentOnDisplay(); });
    AddStep([this] { return CalibrateOnCRT(); });
    // Each step copies its own index, so the patches run from 0 to NumberOfColors - 1 before
    // CheckColors judges them.
    for (int index = 0; index < EmissionTest::NumberOfColors; ++index)
        AddStep([this, index] { return Measure(index); });
    AddStep([this] { return mEmission.CheckColors(); });
}

void Glimo2Emission::TearDown()
{
    mDialog.reset();
    mEmission.Reset();
}

bool Glimo2Emission::AskForScreenType()
{
    //: Display type (LCD or CRT)
    SetTitleString(tr("Screen type"), QStringLiteral("Screen type"));
    //: Display type (LCD or CRT)
    const int answer = ShowQuestion(tr("Screen type"),
        //: Dialog question. Choices are LCD or CRT
        tr("Please select your screen type:"), tr("LCD"), tr("CRT"));
    // Yes is the LCD choice; any other answer counts as CRT.
    mLcd = answer == QMessageBox::Yes;
    if (mLcd)
        AppendStepString(tr(": ") + tr("LCD"), QStringLiteral(": LCD"));
    else
        AppendStepString(tr(": ") + tr("CRT"), QStringLiteral(": CRT"));
    return true;
}

bool Glimo2Emission::CalibrateOnSurface()
{
    const std::shared_ptr<Glimo2> glimo = RequireGlimo2();
    // A version 2 calibrates on the screen, if at all.
    if (glimo->SupportsAmbient())
        return true;
    SetTitleString(tr("Calibrate on plan surface"), QStringLiteral("Calibrate on plan surface"));
    ShowMessage(tr("Please make sure the Glimo is on a plan surface!"),
        QStringLiteral("Please make sure the Glimo is on a plan surface!"));
    // Reached only without ambient support, and then for both screen types; this happens before
    // the sheet is opened.
    glimo->Calibrate(mLcd);
    AppendStepResult(true);
    return true;
}

bool Glimo2Emission::PlaceInstrumentOnDisplay()
{
    SetTitleString(tr("Prepare Glimo for emission measurement"),
        QStringLiteral("Prepare Glimo for emission measurement"));
    // A press of an earlier attempt does not count.
    Wait()->Update([](TestWait::State& state) { state.continuePressed = false; });
    mDialog = SheetOpener::Open(
        *this, &EmissionDialogUIHelper::CreateDlg, EmissionDialog::Glimo2, GetUserName());
    // The colorimeter has no button: only the sheet's Continue counts.
    const auto outcome = mEmission.WaitForPlacement(
        *mDialog, cNoButtonEvent, [] { return AnyConnected(Korvel::Utilities::USB::cUSB_Glimo2); });
    // An abort can coincide with Continue, so a finished wait alone is not enough to pass.
    const bool placed = outcome == TestWait::Outcome::Done && !IsAborting();
    AppendStepResult(placed);
    if (outcome == TestWait::Outcome::Disconnected)
        AppendStepString(tr(" (Glimo disconnected)"), QStringLiteral(" (Glimo disconnected)"));
    return placed;
}

bool Glimo2Emission::CalibrateOnCRT()
{
    const std::shared_ptr<Glimo2> glimo = RequireGlimo2();
    // Together with CalibrateOnSurface this gives three cases: without ambient support the surface
    // step has calibrated; with it a CRT is calibrated here, and an LCD not at all.
    if (mLcd || !glimo->SupportsAmbient())
        return true;
    SetTitleString(tr("Calibrate on white"), QStringLiteral("Calibrate on white"));
    // The sheet has to show white before Calibrate runs, because the instrument already lies on
    // it.
    Sheet().AdjustColor(Qt::white);
    glimo->Calibrate(mLcd);
    AppendStepResult(true);
    return true;
}

bool Glimo2Emission::Measure(int index)
{
    const std::shared_ptr<Glimo2> glimo = RequireGlimo2();
    // TriggerMeasurement returns exactly three values, which fill xyz. A failed reading leaves as
    // an exception, so the lambda has no false result.
    return mEmission.MeasurePatch(index, Sheet(), [&glimo](float(&xyz)[3]) {
        const QVector<float> measured = glimo->TriggerMeasurement();
        std::copy(measured.cbegin(), measured.cend(), xyz);
        return true;
    });
}

// Throws if the placement has not opened a sheet or TearDown has dropped it, so callers can use
// the reference without a null check.
EmissionDialogUIHelper& Glimo2Emission::Sheet() const
{
    if (!mDialog)
        throw CheckerException("no emission sheet shown");
    return *mDialog;
}
