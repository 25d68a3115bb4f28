#include "Orvo/NyvelDialogUIHelper.h"

#include "Orvo/NyvelDialog.h"
#include "Tests/TestWait.h"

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
    if (auto* dialog = GetDialog<NyvelDialog>())
        dialog->show();
}

void NyvelDialogUIHelper::StartProgressTimer()
{
    if (auto* dialog = GetDialog<NyvelDialog>())
        dialog->StartProgressTimer();
}

void NyvelDialogUIHelper::SetHelpImage(QString xImageName)
{
    if (auto* dialog = GetDialog<NyvelDialog>())
        dialog->SetHelpImage(xImageName);
}

void NyvelDialogUIHelper::SetHelpText(QString xText)
{
    if (auto* dialog = GetDialog<NyvelDialog>())
        dialog->SetHelpText(xText);
}

void NyvelDialogUIHelper::SetEnableContinueButton(bool xEnable)
{
    if (auto* dialog = GetDialog<NyvelDialog>())
        dialog->SetEnableContinueButton(xEnable);
}

void NyvelDialogUIHelper::SetVisibleContinueButton(bool xVisible)
{
    if (auto* dialog = GetDialog<NyvelDialog>())
        dialog->SetVisibleContinueButton(xVisible);
}

int NyvelDialogUIHelper::GetProgressMaxValue()
{
    return mProgressMax;
}

void NyvelDialogUIHelper::Event(int xEventType)
{
    if (xEventType == NyvelDialog::ContinueEvent)
        GetWait()->PressContinue();
    // Held while the callback runs, so that taking the callback back waits for it.
    QMutexLocker lock(&mCallbackMutex);
    if (mCallback)
        mCallback(xEventType, mCallbackContext);
}
