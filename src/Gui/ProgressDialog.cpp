#include "Gui/ProgressDialog.h"

#include "Gui/Ui_ProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimerEvent>

namespace {

// The bar moves one step per tick, ten ticks a second.
constexpr int cTickMilliseconds = 100;
constexpr int cTicksPerSecond = 1000 / cTickMilliseconds;

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mForm(std::make_unique<Ui_ProgressDialog>())
{
    mForm->setupUi(this);
}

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
    mProgressMax = xMax;
}

int ProgressDialog::GetProgressMaxValue()
{
    return mProgressMax;
}

void ProgressDialog::StartProgressTimer()
{
    StopProgressTimer();
    mForm->progressBar->show();
    mForm->progressBar->reset();
    mForm->progressBar->setRange(0, mProgressMax * cTicksPerSecond);
    mTimerId = startTimer(cTickMilliseconds);
}

void ProgressDialog::StopProgressTimer()
{
    if (mTimerId != -1)
        killTimer(mTimerId);
    mTimerId = -1;
    mForm->progressBar->reset();
}

void ProgressDialog::timerEvent(QTimerEvent* xEvent)
{
    if (xEvent->timerId() == mTimerId)
        mForm->progressBar->setValue(mForm->progressBar->value() + 1);
}
