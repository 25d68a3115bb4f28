#include "Orvo/NyvelDialogUIHelper.h"

#include "Orvo/NyvelDialog.h"
#include "Tests/TestWait.h"

#include <QThread>

NyvelDialogUIHelper::NyvelDialogUIHelper(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
}

NyvelDialogUIHelper::~NyvelDialogUIHelper()
{
    ReleaseDialog();
}

void NyvelDialogUIHelper::SetCallbackFunction(Callback callback, void* context)
{
    QMutexLocker lock(&mCallbackMutex);
    mCallback = callback;
    mCallbackContext = context;
    // A callback that takes itself back, on this object's thread, does not wait for itself.
    while (mCallbackRunning && QThread::currentThread() != thread())
        mCallbackEnded.wait(&mCallbackMutex);
}

void NyvelDialogUIHelper::CreateDlg(
    QWidget* parent, QString winTitle, QString helpImg, int progressMax)
{
    auto* dialog = new NyvelDialog(parent);
    SetDialog(dialog);
    dialog->SetWindowTitle(winTitle);
    dialog->SetHelpImage(helpImg);
    dialog->SetProgressMaxValue(progressMax);
    mProgressMax = progressMax;
    connect(dialog, &NyvelDialog::Event, this, &NyvelDialogUIHelper::Event);
    dialog->show();
}

void NyvelDialogUIHelper::Show()
{
    WithDialog<NyvelDialog>([](NyvelDialog& dialog) { dialog.show(); });
}

void NyvelDialogUIHelper::StartProgressTimer()
{
    WithDialog<NyvelDialog>([](NyvelDialog& dialog) { dialog.StartProgressTimer(); });
}

void NyvelDialogUIHelper::SetHelpImage(QString xImageName)
{
    WithDialog<NyvelDialog>([&](NyvelDialog& dialog) { dialog.SetHelpImage(xImageName); });
}

void NyvelDialogUIHelper::SetHelpText(QString xText)
{
    WithDialog<NyvelDialog>([&](NyvelDialog& dialog) { dialog.SetHelpText(xText); });
}

void NyvelDialogUIHelper::SetEnableContinueButton(bool xEnable)
{
    WithDialog<NyvelDialog>([&](NyvelDialog& dialog) { dialog.SetEnableContinueButton(xEnable); });
}

void NyvelDialogUIHelper::SetVisibleContinueButton(bool xVisible)
{
    WithDialog<NyvelDialog>(
        [&](NyvelDialog& dialog) { dialog.SetVisibleContinueButton(xVisible); });
}

int NyvelDialogUIHelper::GetProgressMaxValue()
{
    return mProgressMax;
}

void NyvelDialogUIHelper::Event(int xEventType)
{
    if (xEventType == NyvelDialog::ContinueEvent)
        GetWait()->PressContinue();
    // Taken under the lock and called outside it, so that the callback may call back in.
    Callback callback = nullptr;
    void* context = nullptr;
    {
        QMutexLocker lock(&mCallbackMutex);
        callback = mCallback;
        context = mCallbackContext;
        mCallbackRunning = callback != nullptr;
    }
    if (!callback)
        return;
    callback(xEventType, context);
    QMutexLocker lock(&mCallbackMutex);
    mCallbackRunning = false;
    mCallbackEnded.wakeAll();
}
