/*
 * Runs the hardware checks as steps, each started through Run, which adds the abort note where a
 * step has not written it. The first steps ask the SDK for its self-diagnosis, then the device
 * must be empty before the chart is printed. PrintChartDlg opens the sheet and leaves it in
 * mDialog, PaperDetection follows its states until the chart is in, and the last two steps judge
 * the inserted chart. The steps therefore depend on their order.
 */
#include "Strel/StrelTestHardware.h"

#include "Sdk/Strel/StrelSDK.h"
#include "Strel/StrelPrintDialog.h"
#include "Strel/StrelPrintDialogUIHelper.h"
#include "Tests/ConnectedDevicePaths.h"
#include "Tests/SheetOpener.h"
#include "Utilities/USB/USBDeviceType.h"

namespace {

bool OnInsertPage(int state)
{
    // Both states count, because the wait keeps just the latest one: a progress step may have
    // replaced the report that the page was shown.
    return state == StrelPrintDialog::cInsertPageShown || state == StrelPrintDialog::cProgressStep;
}

} // namespace

StrelTestHardware::StrelTestHardware(StrelSuite* suite)
    : StrelSingleTest(tr("Hardware"), "Hardware", suite)
{
}

// Defined here, where StrelPrintDialogUIHelper is a complete type, as the unique_ptr needs to
// delete it.
StrelTestHardware::~StrelTestHardware() = default;

bool StrelTestHardware::AllowsRetry() const
{
    return true;
}

void StrelTestHardware::CreateTests()
{
    // The lambda copies the member pointer, because it runs after this loop has ended.
    for (const auto step : { &StrelTestHardware::IlluminationLED, &StrelTestHardware::XMotor,
             &StrelTestHardware::HomeSensor, &StrelTestHardware::LineSensor,
             &StrelTestHardware::SpectralSensor, &StrelTestHardware::NoPaperInDevice,
             &StrelTestHardware::PrintChartDlg, &StrelTestHardware::PaperDetection,
             &StrelTestHardware::YMotor, &StrelTestHardware::xyScale })
        AddStep([this, step] { return Run(step); });
}

bool StrelTestHardware::Run(bool (StrelTestHardware::*step)())
{
    // Cleared before each step, so that a note written by an earlier step does not suppress this
    // one's.
    mAbortedWritten = false;
    const bool passed = (this->*step)();
    // A stop during a step that does not wait is written too, once, when the step ends.
    if (IsAborting() && !mAbortedWritten)
        AppendAborted();
    return passed;
}

void StrelTestHardware::Setup()
{
    STREL_SetOption("Reset", "All");
}

void StrelTestHardware::TearDown()
{
    STREL_MoveHome();
    // With the sheet gone, a later PrintChartDlg opens a new one, whose helper clears the old
    // sheet state.
    mDialog.reset();
}

bool StrelTestHardware::CheckStep(const QString& title, const char* developerTitle, const char* key)
{
    SetTitleString(title, QString::fromLatin1(developerTitle));
    return CheckOption(key);
}

bool StrelTestHardware::IlluminationLED()
{
    return CheckStep(tr("Illumination", "test name"), "Illumination", "24108");
}

bool StrelTestHardware::XMotor()
{
    return CheckStep(tr("X-motor", "test name"), "X-motor", "24112");
}

bool StrelTestHardware::HomeSensor()
{
    // The instrument reports its X motor and its home sensor under one key.
    return CheckStep(tr("Home sensor", "test name"), "Home sensor", "24112");
}

bool StrelTestHardware::LineSensor()
{
    SetTitleString(tr("Line sensor", "test name"), "Line sensor");
    // Needs both options. If 24108 fails, 24109 is not asked, so the error suffix is read right
    // after the query that failed.
    const bool ok = IsOptionYes("24108") && IsOptionYes("24109");
    AppendStepResult(ok);
    if (!ok)
        AppendErrorSuffix();
    return ok;
}

bool StrelTestHardware::SpectralSensor()
{
    return CheckStep(tr("Spectral sensor", "test name"), "Spectral sensor", "24110");
}

bool StrelTestHardware::NoPaperInDevice()
{
    SetTitleString(tr("No paper in device", "test name"), "No paper in device");
    // An answer other than STREL_NO_CHART fails the step, not just STREL_CHART_INSERTED.
    const bool empty = STREL_IsChartInserted() == STREL_NO_CHART;
    if (!empty)
        SetCustomFailTip(tr("Please remove the paper from Strel."));
    AppendStepResult(empty);
    if (!empty)
        AppendErrorSuffix();
    return empty;
}

bool StrelTestHardware::PrintChartDlg()
{
    SetTitleString(tr("Print Strel test chart", "test name"), "Print Strel test chart");
    if (!mDialog)
        mDialog = SheetOpener::Open(*this, &StrelPrintDialogUIHelper::CreateDlg);
    int state = -1;
    // On false, NextSheetState has already written the result and its reason, so nothing may be
    // added here.
    if (!NextSheetState(state))
        return false;
    const bool ok = OnInsertPage(state);
    AppendStepResult(ok);
    // State 0 means that the user closed the sheet, which is noted as an abort.
    if (state == 0)
        AppendAborted();
    return ok;
}

bool StrelTestHardware::PaperDetection()
{
    SetTitleString(tr("Paper detection", "test name"), "Paper detection");
    if (!mDialog)
        return false;
    // Peeks without waiting: a closing state that the previous step already took is not reported
    // as new again, and the wait below has no time limit of its own.
    if (!OnInsertPage(mDialog->GetState())) {
        AppendStepResult(false);
        AppendAborted();
        return false;
    }
    // The loop has no timer: each state taken from the sheet leads to one query for the chart. It
    // goes round again only while the sheet is on the insert page and the SDK answers
    // STREL_NO_CHART.
    for (;;) {
        int state = -1;
        if (!NextSheetState(state))
            return false;
        if (state == StrelPrintDialog::cTimeout) {
            AppendStepResult(false);
            AppendStepString(
                " (" + tr("Timeout", "log entry: user didn't react within some time") + ")",
                " (Timeout)");
            return false;
        }
        if (!OnInsertPage(state)) {
            AppendStepResult(false);
            AppendAborted();
            return false;
        }
        const int chart = STREL_IsChartInserted();
        if (chart == STREL_CHART_INSERTED) {
            // The chart is in, so the sheet closes now; on the failing paths it stays until
            // TearDown.
            mDialog.reset();
            AppendStepResult(true);
            return true;
        }
        // Neither inserted nor absent: the SDK could not tell, so the step ends with its error
        // instead of asking until the timeout.
        if (chart != STREL_NO_CHART) {
            AppendStepResult(false);
            AppendErrorSuffix();
            return false;
        }
    }
}

bool StrelTestHardware::NextSheetState(int& state)
{
    // The connection check lets an unplugged instrument end a wait that otherwise lasts until a
    // state or a stop.
    const auto outcome
        = mDialog->GetState(state, [] { return AnyConnected(Korvel::Utilities::USB::cUSB_Strel); });
    if (outcome == TestWait::Outcome::Done)
        return true;
    AppendStepResult(false);
    if (outcome == TestWait::Outcome::Disconnected)
        AppendStepString(" (" + tr("Device disconnected") + ")", " (device disconnected)");
    else
        AppendAborted();
    return false;
}

void StrelTestHardware::AppendAborted()
{
    // Tells Run that the note is written; otherwise a stop that ended NextSheetState would be
    // noted twice.
    mAbortedWritten = true;
    AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
}

bool StrelTestHardware::ChartCheck(const QString& title, const char* developerTitle,
    const char* key, const QString& failure, const char* developerFailure)
{
    SetTitleString(title, QString::fromLatin1(developerTitle));
    const bool ok = IsOptionYes(key);
    AppendStepResult(ok);
    if (ok)
        return true;
    // Names the likely cause in the user's and the developer's text, in place of the SDK's error
    // suffix that CheckOption adds.
    AppendStepString(" (" + failure + ")", QStringLiteral(" (%1)").arg(developerFailure));
    STREL_MoveHome();
    return false;
}

bool StrelTestHardware::YMotor()
{
    return ChartCheck(tr("Y-motor", "test name"), "Y-motor", "24113",
        tr("Not working or wrong test chart", "log entry"), "Not working or wrong test chart");
}

bool StrelTestHardware::xyScale()
{
    return ChartCheck(tr("X/Y scale", "test name"), "X/Y scale", "24114",
        tr("Not Ok or wrong test chart", "log entry"), "Not Ok or wrong test chart");
}
