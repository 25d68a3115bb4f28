#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;
class RestoreDialog;
class TestWait;

// Lives on the GUI thread and drives the restore sheet for the worker thread. It holds the
// test's wait from its construction on, so a chosen file always reaches the waiting test.
class RestoreDialogUIHelper : public QObject
{
    Q_OBJECT

public:
    // Without a wait of the test's own it makes one; GetWait hands it to the test.
    explicit RestoreDialogUIHelper(std::shared_ptr<TestWait> wait = {});
    // Must run on a thread other than the GUI thread: it closes the sheet there.
    ~RestoreDialogUIHelper() override;

    std::shared_ptr<TestWait> GetWait() const;

public Q_SLOTS:
    void CreateDlg(QWidget* parent, QString winTitle);
    // From any thread: the sheet's widgets are read on the GUI thread.
    QString GetSerialNumber();
    QByteArray GetRestoreData();

private:
    bool OnOwnThread() const;

    QPointer<RestoreDialog> dialog;
    std::shared_ptr<TestWait> mWait;
};
