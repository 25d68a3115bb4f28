/*
 * Queues two steps: the first opens the instruction sheet, the second starts its progress bar and
 * waits for a press, a disconnection, the time limit or a stop. The steps share mDialog, so the
 * second relies on the first having filled it, and TearDown releases it.
 */
#include "Orvo/NyvelTestButton.h"

#include "Orvo/NyvelDialogUIHelper.h"
#include "Orvo/NyvelSuite.h"
#include "Tests/SheetOpener.h"
#include "Tests/TestWait.h"

namespace {

constexpr int cTimeoutSeconds = 30;

} // namespace

NyvelTestButton::NyvelTestButton(NyvelSuite* suite)
    : NyvelSingleTest(tr("Button test"), "Button Test", suite)
{
}

// Defaulted here, where NyvelDialogUIHelper is a complete type, as unique_ptr needs to delete it.
NyvelTestButton::~NyvelTestButton() = default;

bool NyvelTestButton::AllowsRetry() const
{
    return IsOrvoOpen();
}

QString NyvelTestButton::FailTip() const
{
    return DefaultFailTip(tr("Press the measurement button on your Orvo."));
}

void NyvelTestButton::CreateTests()
{
    AddStep([this] { return Init(); });
    AddStep([this] { return ButtonTest(); });
}

void NyvelTestButton::TearDown()
{
    mDialog.reset();
}

bool NyvelTestButton::Init()
{
    mDialog = SheetOpener::Open(*this, &NyvelDialogUIHelper::CreateDlg, GetUserName(),
        QStringLiteral("NyvelCalibrateE.png"), cTimeoutSeconds);
    return true;
}

bool NyvelTestButton::ButtonTest()
{
    SetTitleString(tr("Button", "Name of 'button test'"), "Button");
    // Must be a named local: an unnamed guard would be destroyed at the end of this line, before
    // the wait.
    const DeviceEventGuard events = GuardDeviceEvents(&NyvelSingleTest::SeeSuitePress);
    mDialog->SetHelpText(
        tr("Please make sure the Orvo instrument is placed properly on the matching white "
           "tile.\nThen press the measurement button on the instrument."));
    mDialog->StartProgressTimer();

    // A disconnection ends the wait as surely as the press does, also when the connection check
    // sees it before its event arrives. The verdict takes the event the wait ended on, not one
    // that came after.
    unsigned int lastEvent = 0;
    // The limit comes from the sheet in seconds and is turned into milliseconds, so bar and wait
    // share one length: a maximum of 30 gives 30000.
    const auto outcome = Wait()->WaitFor(
        [&lastEvent](TestWait::State& state) {
            lastEvent = state.lastEvent;
            return lastEvent == NYVEL_EVENT_BUTTON_PRESSED
                || lastEvent == NYVEL_EVENT_ORVO_DISCONNECTED;
        },
        mDialog->GetProgressMaxValue() * 1000L, [this] { return IsOrvoOpen(); });

    const bool passed = lastEvent == NYVEL_EVENT_BUTTON_PRESSED;
    AppendStepResult(passed);
    if (passed)
        return true;
    // If the connection check fails first, lastEvent can still be 0; the outcome then selects the
    // disconnection text. What is left counts as aborted.
    if (outcome == TestWait::Outcome::TimedOut)
        AppendStepString(" (" + tr("Timeout") + ")", " (Timeout)");
    else if (lastEvent == NYVEL_EVENT_ORVO_DISCONNECTED
        || outcome == TestWait::Outcome::Disconnected)
        AppendStepString(
            " (" + EventString(NYVEL_EVENT_ORVO_DISCONNECTED) + ")", " (device disconnected)");
    else
        AppendStepString(" (" + tr("Aborted", "test aborted") + ")", " (Aborted)");
    return false;
}
