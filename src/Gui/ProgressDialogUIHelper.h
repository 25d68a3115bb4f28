#pragma once

#include <QObject>
#include <QPointer>

class ProgressDialog;
class QWidget;

// Lets a test on a worker thread show a progress dialog: lives on the GUI thread, owns one
// dialog and forwards the test's calls to it. Close, StartProgressTimer and the destructor wait
// for the GUI thread, so they are called from another thread.
class ProgressDialogUIHelper : public QObject
{
    Q_OBJECT

public:
    ProgressDialogUIHelper();
    ~ProgressDialogUIHelper() override;

public slots:
    void CreateDlg(
        QWidget* parent, const QString& winTitle, const QString& message, int progressMax);
    void Show();
    void Close();
    void StartProgressTimer();

private slots:
    void Event(int xEventType);

private:
    QPointer<ProgressDialog> mDialog;
    void (*mCallback)(int eventType, void* userData) = nullptr;
    void* mUserData = nullptr;
};
