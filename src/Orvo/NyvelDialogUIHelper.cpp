/*
 * Creates the sheet under the given parent and leaves showing and driving it to the base class's
 * Open.
 */
#include "Orvo/NyvelDialogUIHelper.h"

#include "Orvo/NyvelDialog.h"

NyvelDialogUIHelper::NyvelDialogUIHelper(std::shared_ptr<TestWait> wait)
    : InstructionSheetForwarder(std::move(wait))
{
}

void NyvelDialogUIHelper::CreateDlg(
    QWidget* parent, QString winTitle, QString helpImg, int progressMax)
{
    Open(new NyvelDialog(parent), winTitle, helpImg, progressMax);
}
