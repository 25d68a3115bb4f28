/*
 * Opens the restore sheet for a test and blocks until the wait ends.
 */
#include "Tests/RestoreSerialWait.h"

#include "Tests/RestoreDialogUIHelper.h"
#include "Tests/SheetOpener.h"
#include "Tests/SingleTest.h"

#include <utility>

TestWait::Outcome RestoreSerialWait::Ask(SingleTest& test,
    std::unique_ptr<RestoreDialogUIHelper>& dialog, const TestWait::ConnectionCheck& connected)
{
    // Must precede the opening: a leftover choice would end the wait at once, and clearing later
    // could lose a new one.
    test.Wait()->Update([](TestWait::State& state) { state.fileChosen = false; });
    dialog = SheetOpener::Open(test, &RestoreDialogUIHelper::CreateDlg, test.GetUserName());
    // Taking the flag also lowers it, so one choice ends one wait.
    return test.Wait()->WaitFor(
        [](TestWait::State& state) { return std::exchange(state.fileChosen, false); },
        TestWait::NoTimeLimit, connected);
}
