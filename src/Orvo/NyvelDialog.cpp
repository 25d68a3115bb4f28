#include "Orvo/NyvelDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "Core/ResourcePaths.h"
#include "Gui/TimedBar.h"
#include "Tests/StopRequestEvent.h"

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

    mProgressBar = new TimedBar(this);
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
    mProgressBar->SetSeconds(xMax);
}

int NyvelDialog::GetProgressMaxValue()
{
    return mProgressBar->Seconds();
}

void NyvelDialog::StartProgressTimer()
{
    mProgressBar->Start();
}

void NyvelDialog::StopProgressTimer()
{
    mProgressBar->Stop();
}

void NyvelDialog::Rejected()
{
    PostToParent(Quillon::StopRequestEvent);
    Q_EMIT Event(AbortedEvent);
}

void NyvelDialog::Continue()
{
    PostToParent(ContinueNoticeEvent);
    Q_EMIT Event(ContinueEvent);
}

void NyvelDialog::PostToParent(int type)
{
    if (parent())
        QCoreApplication::postEvent(parent(), new QEvent(static_cast<QEvent::Type>(type)));
}
