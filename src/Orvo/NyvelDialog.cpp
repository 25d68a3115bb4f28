#include "Orvo/NyvelDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimerEvent>

#include "Tests/StopRequestEvent.h"
#include "Utilities/System/Timing.h"

namespace {

// Ticks of the progress bar per second of the time-out.
constexpr int TicksPerSecond = 10;
constexpr unsigned long TickMilliseconds = 1000 / TicksPerSecond;

QString ImagePath(const QString& name)
{
    return QDir::current().filePath(QStringLiteral("Images/") + name);
}

} // namespace

NyvelDialog::NyvelDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet)
{
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);

    const QPixmap background(ImagePath(QStringLiteral("SubWindowBackground.png")));
    auto* backgroundLabel = new QLabel(this);
    backgroundLabel->setPixmap(background);
    backgroundLabel->setGeometry(0, 0, background.width(), background.height());
    setFixedSize(background.size());

    mHelpText = new QLabel(this);
    mHelpText->setGeometry(320, 50, 360, 150);
    mHelpText->setAlignment(Qt::AlignTop);
    mHelpText->setWordWrap(true);
    mHelpText->setBackgroundRole(QPalette::Base);
    mHelpText->setAutoFillBackground(true);
    mHelpText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette palette = mHelpText->palette();
    palette.setColor(QPalette::Base, QColor(229, 229, 227));
    palette.setColor(QPalette::WindowText, QColor(0, 54, 136));
    mHelpText->setPalette(palette);

    mProgressBar = new QProgressBar(this);
    mProgressBar->setGeometry(320, 250, 360, 20);
    mProgressBar->hide();

    mPicture = new QLabel(this);
    mPicture->setGeometry(20, 20, 280, 310);
    mPicture->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    mAbortButton = new QPushButton(tr("Abort", "buttontext"), this);
    mAbortButton->setGeometry(510, 332, 170, 32);
    mAbortButton->setDefault(false);
    mAbortButton->setAutoDefault(false);

    mContinueButton = new QPushButton(tr("Continue"), this);
    mContinueButton->setGeometry(320, 332, 170, 32);
    mContinueButton->setDefault(false);
    mContinueButton->hide();

    connect(mAbortButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &NyvelDialog::Rejected);
    connect(mContinueButton, &QPushButton::clicked, this, &NyvelDialog::Continue);
}

void NyvelDialog::SetWindowTitle(QString xTitle)
{
    setWindowTitle(xTitle);
}

void NyvelDialog::SetHelpText(QString xText)
{
    mHelpText->setText(xText);
}

void NyvelDialog::SetHelpImage(QString xImageName)
{
    const QPixmap picture(ImagePath(xImageName));
    if (picture.isNull()) {
        mPicture->setPixmap(QPixmap());
        return;
    }
    mPicture->setPixmap(
        picture.scaled(mPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void NyvelDialog::SetEnableContinueButton(bool xEnable)
{
    mContinueButton->show();
    mContinueButton->setEnabled(xEnable);
}

void NyvelDialog::SetVisibleContinueButton(bool xVisible)
{
    mContinueButton->setVisible(xVisible);
}

void NyvelDialog::SetProgressMaxValue(int xMax)
{
    mProgressMax = xMax;
}

int NyvelDialog::GetProgressMaxValue()
{
    return mProgressMax;
}

void NyvelDialog::StartProgressTimer()
{
    StopProgressTimer();
    mProgressBar->show();
    mProgressBar->reset();
    mProgressBar->setRange(0, TicksPerSecond * mProgressMax);
    // The bar keeps pace with the clock that times the test's wait.
    mTimerId = startTimer(
        static_cast<int>(Korvel::Utilities::Time::Timing::RealMilliseconds(TickMilliseconds)),
        Qt::PreciseTimer);
}

void NyvelDialog::StopProgressTimer()
{
    if (mTimerId != -1)
        killTimer(mTimerId);
    mTimerId = -1;
    mProgressBar->reset();
}

void NyvelDialog::timerEvent(QTimerEvent* xEvent)
{
    if (xEvent->timerId() == mTimerId)
        mProgressBar->setValue(mProgressBar->value() + 1);
}

void NyvelDialog::Rejected()
{
    PostToParent(Quillon::StopRequestEvent);
    Q_EMIT Event(0);
}

void NyvelDialog::Continue()
{
    PostToParent(ContinueNoticeEvent);
    Q_EMIT Event(1);
}

void NyvelDialog::PostToParent(int type)
{
    if (parent())
        QCoreApplication::postEvent(parent(), new QEvent(static_cast<QEvent::Type>(type)));
}
