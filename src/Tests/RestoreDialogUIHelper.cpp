/*
 * Creates the restore sheet and copies its input out for the test. CreateDlg has to run first:
 * with no sheet, both getters return empty values.
 */
#include "Tests/RestoreDialogUIHelper.h"

#include "Tests/RestoreDialog.h"

RestoreDialogUIHelper::RestoreDialogUIHelper(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
}

void RestoreDialogUIHelper::CreateDlg(QWidget* parent, QString winTitle)
{
    // Sharing the forwarder's wait is what lets a chosen file wake the test.
    auto* dialog = new RestoreDialog(parent, GetWait());
    SetDialog(dialog);
    dialog->SetWindowTitle(winTitle);
    dialog->show();
}

QString RestoreDialogUIHelper::GetSerialNumber()
{
    QString serial;
    // WithDialog returns after the lambda has run, so the reference to the local stays valid.
    WithDialog<RestoreDialog>([&](RestoreDialog& dialog) { serial = dialog.GetSerialNumber(); });
    return serial;
}

QByteArray RestoreDialogUIHelper::GetRestoreData()
{
    QByteArray data;
    WithDialog<RestoreDialog>([&](RestoreDialog& dialog) { data = dialog.GetRestoreData(); });
    return data;
}
