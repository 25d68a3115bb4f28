/*
 * Carries calls from a test to its instruction sheet and button events from the sheet back to the
 * test. Calls towards the sheet go through WithDialog, while the sheet's signal arrives in Event,
 * which records Continue and then runs the callback. The callback, its context and the running
 * flag are shared between threads under one mutex.
 */
#include "Tests/InstructionSheetForwarder.h"

#include "Gui/InstructionSheet.h"
#include "Tests/TestWait.h"

#include <QThread>

InstructionSheetForwarder::InstructionSheetForwarder(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
}

InstructionSheetForwarder::~InstructionSheetForwarder()
{
    // Released here because the mutex and the callback fields are destroyed before the base
    // destructor runs.
    ReleaseDialog();
}

void InstructionSheetForwarder::SetCallbackFunction(Callback callback, void* context)
{
    // The new callback is stored before the wait, so an event arriving meanwhile already gets the
    // new one. Waiting releases the mutex, which Event needs to report the end of the old call. A
    // caller must not hold a lock that the running callback needs, or neither would proceed.
    QMutexLocker lock(&mCallbackMutex);
    mCallback = callback;
    mCallbackContext = context;
    // A callback that takes itself back, on this object's thread, does not wait for itself.
    while (mCallbackRunning && QThread::currentThread() != thread())
        mCallbackEnded.wait(&mCallbackMutex);
}

void InstructionSheetForwarder::Open(
    InstructionSheet* sheet, const QString& winTitle, const QString& helpImg, int progressMax)
{
    SetDialog(sheet);
    sheet->SetWindowTitle(winTitle);
    sheet->SetHelpImage(helpImg);
    sheet->SetProgressMaxValue(progressMax);
    // Kept in an atomic so that GetProgressMaxValue can answer without going to the sheet.
    mProgressMax = progressMax;
    // Connected once here, however often the callback is set.
    connect(sheet, &InstructionSheet::Event, this, &InstructionSheetForwarder::Event);
    sheet->show();
}

void InstructionSheetForwarder::Show()
{
    WithDialog<InstructionSheet>([](InstructionSheet& sheet) { sheet.show(); });
}

void InstructionSheetForwarder::StartProgressTimer()
{
    WithDialog<InstructionSheet>([](InstructionSheet& sheet) { sheet.StartProgressTimer(); });
}

void InstructionSheetForwarder::SetHelpImage(QString xImageName)
{
    // The argument is captured by reference, which relies on the call waiting until the lambda has
    // run.
    WithDialog<InstructionSheet>([&](InstructionSheet& sheet) { sheet.SetHelpImage(xImageName); });
}

void InstructionSheetForwarder::SetHelpText(QString xText)
{
    WithDialog<InstructionSheet>([&](InstructionSheet& sheet) { sheet.SetHelpText(xText); });
}

void InstructionSheetForwarder::SetEnableContinueButton(bool xEnable)
{
    WithDialog<InstructionSheet>(
        [&](InstructionSheet& sheet) { sheet.SetEnableContinueButton(xEnable); });
}

void InstructionSheetForwarder::SetVisibleContinueButton(bool xVisible)
{
    WithDialog<InstructionSheet>(
        [&](InstructionSheet& sheet) { sheet.SetVisibleContinueButton(xVisible); });
}

int InstructionSheetForwarder::GetProgressMaxValue()
{
    return mProgressMax;
}

void InstructionSheetForwarder::Event(int xEventType)
{
    if (xEventType == InstructionSheet::ContinueEvent)
        GetWait()->PressContinue();
    // Taken under the lock and called outside it, so that the callback may call back in.
    Callback callback = nullptr;
    void* context = nullptr;
    {
        QMutexLocker lock(&mCallbackMutex);
        callback = mCallback;
        context = mCallbackContext;
        // Set under the same lock as the copy: SetCallbackFunction either replaces the callback
        // before it is copied or finds the flag set and waits.
        mCallbackRunning = callback != nullptr;
    }
    if (!callback)
        return;
    callback(xEventType, context);
    QMutexLocker lock(&mCallbackMutex);
    mCallbackRunning = false;
    mCallbackEnded.wakeAll();
}
