#pragma once

#include "Tests/SheetForwarder.h"

#include <QString>

class QWidget;

// Lets a test on a worker thread show a progress dialog: lives on the GUI thread, owns one
// dialog and forwards the test's calls to it. Close, StartProgressTimer and the destructor wait
// for the GUI thread, so they are called from another thread.
class ProgressDialogUIHelper : public SheetForwarder
{
    Q_OBJECT

public:
    explicit ProgressDialogUIHelper(std::shared_ptr<TestWait> wait = {});

public slots:
    void CreateDlg(
        QWidget* parent, const QString& winTitle, const QString& message, int progressMax);
    void Show();
    void Close();
    void StartProgressTimer();
};
