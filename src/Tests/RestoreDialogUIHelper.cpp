#include "Tests/RestoreDialogUIHelper.h"

#include "Tests/RestoreDialog.h"

RestoreDialogUIHelper::RestoreDialogUIHelper(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
}

void RestoreDialogUIHelper::CreateDlg(QWidget* parent, QString winTitle)
{
    auto* dialog = new RestoreDialog(parent, GetWait());
    SetDialog(dialog);
    dialog->SetWindowTitle(winTitle);
    dialog->show();
}

QString RestoreDialogUIHelper::GetSerialNumber()
{
    QString serial;
    OnOwnThread([this, &serial] {
        if (auto* dialog = GetDialog<RestoreDialog>())
            serial = dialog->GetSerialNumber();
    });
    return serial;
}

QByteArray RestoreDialogUIHelper::GetRestoreData()
{
    QByteArray data;
    OnOwnThread([this, &data] {
        if (auto* dialog = GetDialog<RestoreDialog>())
            data = dialog->GetRestoreData();
    });
    return data;
}
