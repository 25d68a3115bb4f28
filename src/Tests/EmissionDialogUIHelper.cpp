#include "Tests/EmissionDialogUIHelper.h"

#include "Tests/ForwardedDialog.h"
#include "Tests/TestWait.h"

EmissionDialogUIHelper::EmissionDialogUIHelper(std::shared_ptr<TestWait> wait)
    : mWait(wait ? std::move(wait) : std::make_shared<TestWait>())
{
    qRegisterMetaType<EmissionDialog::DeviceType>("EmissionDialog::DeviceType");
}

EmissionDialogUIHelper::~EmissionDialogUIHelper()
{
    ForwardedDialog::Release(this, dialog);
}

std::shared_ptr<TestWait> EmissionDialogUIHelper::GetWait() const
{
    return mWait;
}

void EmissionDialogUIHelper::CreateDlg(
    QWidget* parent, EmissionDialog::DeviceType devType, QString winTitle)
{
    dialog = new EmissionDialog(parent, devType, mWait);
    dialog->SetWindowTitle(winTitle);
    dialog->show();
}

void EmissionDialogUIHelper::AdjustColor(QColor xColor)
{
    if (dialog)
        dialog->AdjustColor(xColor);
}

void EmissionDialogUIHelper::SetVisibleContinueButton(bool visible)
{
    if (dialog)
        dialog->SetVisibleContinueButton(visible);
}
