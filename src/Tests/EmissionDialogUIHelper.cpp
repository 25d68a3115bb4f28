/*
 * Creates the emission sheet and hands later colour and button changes to it through WithDialog.
 */
#include "Tests/EmissionDialogUIHelper.h"

EmissionDialogUIHelper::EmissionDialogUIHelper(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
    // A queued call has to copy its arguments by their registered type, so the enumeration is
    // registered before CreateDlg can be invoked across threads by name.
    qRegisterMetaType<EmissionDialog::DeviceType>("EmissionDialog::DeviceType");
}

void EmissionDialogUIHelper::CreateDlg(
    QWidget* parent, EmissionDialog::DeviceType devType, QString winTitle)
{
    auto* dialog = new EmissionDialog(parent, devType, GetWait());
    SetDialog(dialog);
    dialog->SetWindowTitle(winTitle);
    dialog->show();
}

void EmissionDialogUIHelper::AdjustColor(QColor xColor)
{
    WithDialog<EmissionDialog>([&](EmissionDialog& dialog) { dialog.AdjustColor(xColor); });
}

void EmissionDialogUIHelper::SetVisibleContinueButton(bool xVisible)
{
    WithDialog<EmissionDialog>(
        [&](EmissionDialog& dialog) { dialog.SetVisibleContinueButton(xVisible); });
}
