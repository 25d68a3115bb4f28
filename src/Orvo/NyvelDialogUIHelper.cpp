#include "Orvo/NyvelDialogUIHelper.h"

#include "Orvo/NyvelDialog.h"
#include "Tests/ForwardedDialog.h"
#include "Tests/TestWait.h"

NyvelDialogUIHelper::NyvelDialogUIHelper(std::shared_ptr<TestWait> wait)
    : mWait(wait ? std::move(wait) : std::make_shared<TestWait>())
{
}

NyvelDialogUIHelper::~NyvelDialogUIHelper()
{
    ForwardedDialog::Release(this, mDialog);
}

std::shared_ptr<TestWait> NyvelDialogUIHelper::GetWait() const
{
    return mWait;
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
    mDialog = new NyvelDialog(parent);
    mDialog->SetWindowTitle(winTitle);
    mDialog->SetHelpImage(helpImg);
    mDialog->SetProgressMaxValue(progressMax);
    mProgressMax = progressMax;
    connect(mDialog, &NyvelDialog::Event, this, &NyvelDialogUIHelper::Event);
    mDialog->show();
}

void NyvelDialogUIHelper::Show()
{
    if (mDialog)
        mDialog->show();
}

void NyvelDialogUIHelper::StartProgressTimer()
{
    if (mDialog)
        mDialog->StartProgressTimer();
}

void NyvelDialogUIHelper::SetHelpImage(QString xImageName)
{
    if (mDialog)
        mDialog->SetHelpImage(xImageName);
}

void NyvelDialogUIHelper::SetHelpText(QString xText)
{
    if (mDialog)
        mDialog->SetHelpText(xText);
}

void NyvelDialogUIHelper::SetEnableContinueButton(bool xEnable)
{
    if (mDialog)
        mDialog->SetEnableContinueButton(xEnable);
}

void NyvelDialogUIHelper::SetVisibleContinueButton(bool xVisible)
{
    if (mDialog)
        mDialog->SetVisibleContinueButton(xVisible);
}

int NyvelDialogUIHelper::GetProgressMaxValue()
{
    return mProgressMax;
}

void NyvelDialogUIHelper::Event(int xEventType)
{
    if (xEventType == 1)
        mWait->PressContinue();
    // Held while the callback runs, so that taking the callback back waits for it.
    QMutexLocker lock(&mCallbackMutex);
    if (mCallback)
        mCallback(xEventType, mCallbackContext);
}
