#include "Gui/ProgressDialogUIHelper.h"

#include "Gui/ProgressDialog.h"
#include "Tests/ForwardedDialog.h"

ProgressDialogUIHelper::ProgressDialogUIHelper() = default;

ProgressDialogUIHelper::~ProgressDialogUIHelper()
{
    ForwardedDialog::Release(this, mDialog);
    mDialog = nullptr;
}

void ProgressDialogUIHelper::CreateDlg(
    QWidget* parent, const QString& winTitle, const QString& message, int progressMax)
{
    mDialog = new ProgressDialog(parent);
    mDialog->SetWindowTitle(winTitle);
    mDialog->SetMessage(message);
    mDialog->SetProgressMaxValue(progressMax);
    // A sheet on macOS; here a dialog modal to its window.
    mDialog->setWindowModality(Qt::WindowModal);
    mDialog->show();
}

void ProgressDialogUIHelper::Show()
{
    if (mDialog)
        mDialog->show();
}

void ProgressDialogUIHelper::Close()
{
    if (mDialog)
        QMetaObject::invokeMethod(mDialog, "close", Qt::BlockingQueuedConnection);
}

void ProgressDialogUIHelper::StartProgressTimer()
{
    if (mDialog)
        QMetaObject::invokeMethod(mDialog, "StartProgressTimer", Qt::BlockingQueuedConnection);
}

void ProgressDialogUIHelper::Event(int xEventType)
{
    if (mCallback)
        mCallback(xEventType, mUserData);
}
