#pragma once

#include "Tests/SheetForwarder.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <atomic>

class InstructionSheet;
class QWidget;

// The forwarder of a handheld family's instruction sheet: lives on the GUI thread, drives the
// sheet for the worker thread and hands the sheet's button events to the test's callback.
// Continue is recorded into the test's wait. Each family's forwarder creates its own sheet.
class InstructionSheetForwarder : public SheetForwarder
{
    Q_OBJECT

public:
    using Callback = void (*)(int, void*);

    explicit InstructionSheetForwarder(std::shared_ptr<TestWait> wait = {});
    // No click during the destruction can reach this object or its callback.
    ~InstructionSheetForwarder() override;

    // Called from the worker thread after CreateDlg; setting it again replaces it, a null
    // callback takes it back, and when that returns no call of the old callback is running.
    void SetCallbackFunction(Callback callback, void* context);

public Q_SLOTS:
    // From any thread; they wait for the GUI thread.
    void Show();
    void StartProgressTimer();
    void SetHelpImage(QString xImageName);
    void SetHelpText(QString xText);
    void SetEnableContinueButton(bool xEnable);
    void SetVisibleContinueButton(bool xVisible);
    int GetProgressMaxValue();

protected:
    // On the GUI thread: takes the family's new sheet, sets it up and shows it.
    void Open(
        InstructionSheet* sheet, const QString& winTitle, const QString& helpImg, int progressMax);
    InstructionSheet* Sheet() const;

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
