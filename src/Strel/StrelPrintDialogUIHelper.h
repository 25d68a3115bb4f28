#pragma once

#include "Tests/SheetForwarder.h"
#include "Tests/TestWait.h"

class QWidget;

// Lives on the GUI thread and drives the Strel's print sheet for the worker thread: it passes
// every state the sheet reports to the test's wait, where the latest one waits for the test.
class StrelPrintDialogUIHelper : public SheetForwarder
{
    Q_OBJECT

public:
    explicit StrelPrintDialogUIHelper(std::shared_ptr<TestWait> wait = {});
    // Accepts the sheet and has it deleted; no state it reports meanwhile reaches the wait.
    ~StrelPrintDialogUIHelper() override;

    // Worker thread: waits until the sheet reports a state that the test has not taken yet, a
    // stop is requested or the instrument is gone; xState is the state taken.
    TestWait::Outcome GetState(int& xState, const TestWait::ConnectionCheck& xConnected) const;
    // The latest state at once, without waiting; -1 before the first.
    int GetState() const;

public Q_SLOTS:
    // Creates the sheet unless it exists, and shows it.
    void CreateDlg(QWidget* parent);
    void StateChange(int state);
};
