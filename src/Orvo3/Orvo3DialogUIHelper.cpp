/*
 * Creates the sheet and forwards Skip button changes to it through WithDialog.
 */
#include "Orvo3/Orvo3DialogUIHelper.h"

#include "Orvo3/Orvo3Dialog.h"

Orvo3DialogUIHelper::Orvo3DialogUIHelper(std::shared_ptr<TestWait> wait)
    : InstructionSheetForwarder(std::move(wait))
{
}

void Orvo3DialogUIHelper::CreateDlg(
    QWidget* parent, QString winTitle, QString helpImg, int progressMax)
{
    Open(new Orvo3Dialog(parent), winTitle, helpImg, progressMax);
}

void Orvo3DialogUIHelper::SetEnableSkipButton(bool xEnable)
{
    // Capturing xEnable by reference holds only because the call waits until the GUI thread has
    // run the lambda.
    WithDialog<Orvo3Dialog>([&](Orvo3Dialog& sheet) { sheet.SetEnableSkipButton(xEnable); });
}

void Orvo3DialogUIHelper::SetVisibleSkipButton(bool xVisible)
{
    WithDialog<Orvo3Dialog>([&](Orvo3Dialog& sheet) { sheet.SetVisibleSkipButton(xVisible); });
}
