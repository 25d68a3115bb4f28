#pragma once

#include "Tests/SheetForwarder.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <atomic>

class QWidget;

// Lives on the GUI thread and drives a test's instruction sheet for the worker thread. It holds
// the test's wait from its construction on, so a Continue press always reaches the waiting test.
class NyvelDialogUIHelper : public SheetForwarder
{
    Q_OBJECT

public:
    using Callback = void (*)(int, void*);

    explicit NyvelDialogUIHelper(std::shared_ptr<TestWait> wait = {});
    // No click during the destruction can reach this object or its callback.
    ~NyvelDialogUIHelper() override;

    // Called from the worker thread after CreateDlg; a null callback takes it back, and when
    // that returns no call of the old callback is running any more.
    void SetCallbackFunction(Callback callback, void* context);

public Q_SLOTS:
    // On the GUI thread (see SheetOpener).
    void CreateDlg(QWidget* parent, QString winTitle, QString helpImg, int progressMax);
    // From any thread; they wait for the GUI thread.
    void Show();
    void StartProgressTimer();
    void SetHelpImage(QString xImageName);
    void SetHelpText(QString xText);
    void SetEnableContinueButton(bool xEnable);
    void SetVisibleContinueButton(bool xVisible);
    int GetProgressMaxValue();

private Q_SLOTS:
    void Event(int xEventType);

private:
    Callback mCallback = nullptr;
    void* mCallbackContext = nullptr;
    QMutex mCallbackMutex;
    QWaitCondition mCallbackEnded;
    bool mCallbackRunning = false;
    std::atomic<int> mProgressMax { 0 };
};
