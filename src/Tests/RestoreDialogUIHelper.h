#pragma once

#include "Tests/SheetForwarder.h"

#include <QByteArray>
#include <QString>

class QWidget;

// Lives on the GUI thread and drives the restore sheet for the worker thread. It holds the
// test's wait from its construction on, so a chosen file always reaches the waiting test.
class RestoreDialogUIHelper : public SheetForwarder
{
    Q_OBJECT

public:
    explicit RestoreDialogUIHelper(std::shared_ptr<TestWait> wait = {});

public Q_SLOTS:
    void CreateDlg(QWidget* parent, QString winTitle);
    // From any thread: the sheet's widgets are read on the GUI thread.
    QString GetSerialNumber();
    QByteArray GetRestoreData();
};
