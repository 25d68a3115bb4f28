#pragma once

#include "Tests/InstructionSheetForwarder.h"

// Lives on the GUI thread and drives an Orvo3 or Travo3 test's instruction sheet for the worker
// thread.
class Orvo3DialogUIHelper : public InstructionSheetForwarder
{
    Q_OBJECT

public:
    explicit Orvo3DialogUIHelper(std::shared_ptr<TestWait> wait = {});

public Q_SLOTS:
    void CreateDlg(QWidget* parent, QString winTitle, QString helpImg, int progressMax);
    // From any thread; they wait for the GUI thread.
    void SetEnableSkipButton(bool xEnable);
    void SetVisibleSkipButton(bool xVisible);
};
