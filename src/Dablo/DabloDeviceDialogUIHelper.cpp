/*
 * Passes each call on to the sheet that CreateDlg has built and registered with the base class. A
 * call made while there is no sheet does nothing, so CreateDlg has to run before the others can
 * have an effect. The slots touch widgets directly and therefore have to run on the GUI thread.
 */
#include "Dablo/DabloDeviceDialogUIHelper.h"

DabloDeviceDialogUIHelper::DabloDeviceDialogUIHelper(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
}

void DabloDeviceDialogUIHelper::CreateDlg(QWidget* parent, QString winTitle, bool isWhite)
{
    auto* dialog = new DabloDeviceDialog(parent, isWhite);
    SetDialog(dialog);
    dialog->SetWindowTitle(winTitle);
    // show() does not block as exec() would, so the slot returns while the sheet stays open for
    // the calls that follow.
    dialog->show();
}

void DabloDeviceDialogUIHelper::AdjustMessage(DabloDeviceDialog::Msg msg)
{
    OnDialog([msg](DabloDeviceDialog& dialog) { dialog.AdjustMessage(msg); });
}

void DabloDeviceDialogUIHelper::AdjustDeviceImage(int xActualPosition)
{
    OnDialog([=](DabloDeviceDialog& dialog) { dialog.AdjustDeviceImage(xActualPosition); });
}

void DabloDeviceDialogUIHelper::AdjustAllImages(int xExpectedPosition, int xActualPosition)
{
    OnDialog([=](DabloDeviceDialog& dialog) {
        dialog.AdjustAllImages(xExpectedPosition, xActualPosition);
    });
}

void DabloDeviceDialogUIHelper::StartProgressTimer()
{
    OnDialog([](DabloDeviceDialog& dialog) { dialog.StartProgressTimer(); });
}

void DabloDeviceDialogUIHelper::StopProgressTimer()
{
    OnDialog([](DabloDeviceDialog& dialog) { dialog.StopProgressTimer(); });
}

void DabloDeviceDialogUIHelper::StartDeviceUpdateTimer()
{
    OnDialog([](DabloDeviceDialog& dialog) { dialog.StartDeviceUpdateTimer(); });
}

void DabloDeviceDialogUIHelper::StopDeviceUpdateTimer()
{
    OnDialog([](DabloDeviceDialog& dialog) { dialog.StopDeviceUpdateTimer(); });
}
