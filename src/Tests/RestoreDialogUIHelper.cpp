#include "Tests/RestoreDialogUIHelper.h"

#include "Tests/ForwardedDialog.h"
#include "Tests/RestoreDialog.h"
#include "Tests/TestWait.h"

#include <QThread>

RestoreDialogUIHelper::RestoreDialogUIHelper(std::shared_ptr<TestWait> wait)
    : mWait(wait ? std::move(wait) : std::make_shared<TestWait>())
{
}

RestoreDialogUIHelper::~RestoreDialogUIHelper()
{
    ForwardedDialog::Release(this, dialog);
}

std::shared_ptr<TestWait> RestoreDialogUIHelper::GetWait() const
{
    return mWait;
}

void RestoreDialogUIHelper::CreateDlg(QWidget* parent, QString winTitle)
{
    dialog = new RestoreDialog(parent, mWait);
    dialog->SetWindowTitle(winTitle);
    dialog->show();
}

bool RestoreDialogUIHelper::OnOwnThread() const
{
    return QThread::currentThread() == thread();
}

QString RestoreDialogUIHelper::GetSerialNumber()
{
    if (OnOwnThread())
        return dialog ? dialog->GetSerialNumber() : QString();
    QString serial;
    QMetaObject::invokeMethod(
        this, "GetSerialNumber", Qt::BlockingQueuedConnection, Q_RETURN_ARG(QString, serial));
    return serial;
}

QByteArray RestoreDialogUIHelper::GetRestoreData()
{
    if (OnOwnThread())
        return dialog ? dialog->GetRestoreData() : QByteArray();
    QByteArray data;
    QMetaObject::invokeMethod(
        this, "GetRestoreData", Qt::BlockingQueuedConnection, Q_RETURN_ARG(QByteArray, data));
    return data;
}
