#pragma once

#include "Tests/InstructionSheetForwarder.h"

// Lives on the GUI thread and drives an Orvo or Travo test's instruction sheet for the worker
// thread.
class NyvelDialogUIHelper : public InstructionSheetForwarder
{
    Q_OBJECT

public:
    explicit NyvelDialogUIHelper(std::shared_ptr<TestWait> wait = {});

public Q_SLOTS:
    void CreateDlg(QWidget* parent, QString winTitle, QString helpImg, int progressMax);
};
