/*
 * Forwards the dialog's calls to the widgets of its form; the bar itself holds the seconds and
 * does the timing.
 */
#include "Gui/ProgressDialog.h"

#include "Gui/Ui_ProgressDialog.h"

#include "Gui/TimedBar.h"

#include <QLabel>

// CustomizeWindowHint turns off the default title bar buttons, so only the title is asked for.
ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mForm(std::make_unique<Ui_ProgressDialog>())
{
    mForm->setupUi(this);
}

// Defined here because unique_ptr needs the complete form type, which the header only declares.
ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::SetWindowTitle(const QString& xTitle)
{
    setWindowTitle(xTitle);
}

void ProgressDialog::SetMessage(const QString& xText)
{
    mForm->message->setText(xText);
}

void ProgressDialog::SetProgressMaxValue(int xMax)
{
    mForm->progressBar->SetSeconds(xMax);
}

int ProgressDialog::GetProgressMaxValue()
{
    return mForm->progressBar->Seconds();
}

void ProgressDialog::StartProgressTimer()
{
    mForm->progressBar->Start();
}

void ProgressDialog::StopProgressTimer()
{
    mForm->progressBar->Stop();
}
