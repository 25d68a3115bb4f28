/*
 * Builds the progress dialog and hands it to the base class with SetDialog; the other slots reach
 * it again through WithDialog, so CreateDlg has to come first.
 */
#include "Gui/ProgressDialogUIHelper.h"

#include "Gui/ProgressDialog.h"

ProgressDialogUIHelper::ProgressDialogUIHelper(std::shared_ptr<TestWait> wait)
    : SheetForwarder(std::move(wait))
{
}

void ProgressDialogUIHelper::CreateDlg(
    QWidget* parent, const QString& winTitle, const QString& message, int progressMax)
{
    auto* dialog = new ProgressDialog(parent);
    SetDialog(dialog);
    dialog->SetWindowTitle(winTitle);
    dialog->SetMessage(message);
    dialog->SetProgressMaxValue(progressMax);
    // A sheet on macOS; here a dialog modal to its window.
    dialog->setWindowModality(Qt::WindowModal);
    // show() returns at once, so this slot ends while the dialog stays open. The modality is set
    // before it because Qt does not apply a change to a window already visible.
    dialog->show();
}

void ProgressDialogUIHelper::Show()
{
    WithDialog<ProgressDialog>([](ProgressDialog& dialog) { dialog.show(); });
}

void ProgressDialogUIHelper::Close()
{
    WithDialog<ProgressDialog>([](ProgressDialog& dialog) { dialog.close(); });
}

void ProgressDialogUIHelper::StartProgressTimer()
{
    WithDialog<ProgressDialog>([](ProgressDialog& dialog) { dialog.StartProgressTimer(); });
}
