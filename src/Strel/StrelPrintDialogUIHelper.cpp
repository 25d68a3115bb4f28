/*
 * Carries the sheet's states from the GUI to a waiting test. CreateDlg makes the sheet and
 * connects it to the slot that reports each state to the shared TestWait; the test then takes the
 * state with the waiting GetState or peeks at it with the other. The wait holds one state, so a
 * 102 that arrives before the test has taken 101 replaces it.
 */
#include "Strel/StrelPrintDialogUIHelper.h"

#include "Strel/StrelPrintDialog.h"

StrelPrintDialogUIHelper::StrelPrintDialogUIHelper(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
    // A new sheet has reported nothing yet, whatever an earlier one did.
    GetWait()->Update([](TestWait::State& state) {
        state.sheetState = -1;
        state.sheetStateNew = false;
    });
}

StrelPrintDialogUIHelper::~StrelPrintDialogUIHelper()
{
    ReleaseDialog();
}

TestWait::Outcome StrelPrintDialogUIHelper::GetState(
    int& xState, const TestWait::ConnectionCheck& xConnected) const
{
    return GetWait()->WaitFor(
        [&xState](TestWait::State& state) {
            // Taking a state clears the flag, so one report is not returned twice; without a new
            // report xState stays untouched.
            if (!state.sheetStateNew)
                return false;
            state.sheetStateNew = false;
            xState = state.sheetState;
            return true;
        },
        TestWait::NoTimeLimit, xConnected);
}

int StrelPrintDialogUIHelper::GetState() const
{
    return GetWait()->Peek().sheetState;
}

void StrelPrintDialogUIHelper::CreateDlg(QWidget* parent)
{
    auto* dialog = GetDialog<StrelPrintDialog>();
    if (!dialog) {
        dialog = new StrelPrintDialog(parent);
        SetDialog(dialog);
        // Connected at creation and before show(), so that repeated calls do not deliver a state
        // twice and the first one is not missed.
        connect(
            dialog, &StrelPrintDialog::StateChange, this, &StrelPrintDialogUIHelper::StateChange);
    }
    dialog->show();
}

void StrelPrintDialogUIHelper::StateChange(int state)
{
    GetWait()->ReportSheetState(state);
}
