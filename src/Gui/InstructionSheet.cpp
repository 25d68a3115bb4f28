/*
 * Lays the sheet out at fixed coordinates on a background picture and reports the user's choice in
 * two ways. Each choice ends in Rejected, Continue or Skipped, which posts an event to the parent
 * and then emits Event. Only a rejection closes the sheet; after Continue or Skip it stays open
 * until other code closes it. The setters change the texts, the picture and the buttons between
 * steps, and the progress calls pass straight to the bar.
 */
#include "Gui/InstructionSheet.h"

#include "Core/ResourcePaths.h"
#include "Gui/TimedBar.h"
#include "Tests/StopRequestEvent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

InstructionSheet::InstructionSheet(
    QWidget* parent, const QString& abortText, const QString& continueText, const QString& skipText)
    : QDialog(parent, Qt::Sheet)
{
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);

    const QPixmap background(ImagePath(QStringLiteral("SubWindowBackground.png")));
    // Made before the other widgets, so that they lie on top of it.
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

    mAbortButton = new QPushButton(abortText, this);
    mAbortButton->setGeometry(510, 332, 170, 32);
    mAbortButton->setDefault(false);
    // Buttons in a dialog are auto-default, so Enter would press an Abort button that has the
    // focus.
    mAbortButton->setAutoDefault(false);

    mContinueButton = new QPushButton(continueText, this);
    mContinueButton->setGeometry(320, 332, 170, 32);
    mContinueButton->setDefault(false);
    mContinueButton->hide();

    // Without a text mSkipButton stays null, which EnableSkipButton and ShowSkipButton check.
    if (!skipText.isEmpty()) {
        mSkipButton = new QPushButton(skipText, this);
        mSkipButton->setGeometry(130, 332, 170, 32);
        mSkipButton->setDefault(false);
        mSkipButton->hide();
        connect(mSkipButton, &QPushButton::clicked, this, &InstructionSheet::Skipped);
    }

    connect(mAbortButton, &QPushButton::clicked, this, &QDialog::reject);
    // Tied to the rejection and not to the Abort button, so Escape and closing the sheet request
    // the stop as well.
    connect(this, &QDialog::rejected, this, &InstructionSheet::Rejected);
    connect(mContinueButton, &QPushButton::clicked, this, &InstructionSheet::Continue);
}

void InstructionSheet::SetWindowTitle(QString xTitle)
{
    setWindowTitle(xTitle);
}

void InstructionSheet::SetHelpText(QString xText)
{
    mHelpText->setText(xText);
}

void InstructionSheet::SetHelpImage(QString xImageName)
{
    const QPixmap picture(ImagePath(xImageName));
    // A picture that cannot be loaded empties the label, so that the previous one does not stay
    // beside a new text.
    if (picture.isNull()) {
        mPicture->setPixmap(QPixmap());
        return;
    }
    // The picture fits into 280 by 310 with its proportions kept: 560 by 310 becomes 280 by 155.
    mPicture->setPixmap(
        picture.scaled(mPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void InstructionSheet::SetEnableContinueButton(bool xEnable)
{
    // The button is shown even when it is being disabled; hiding it takes
    // SetVisibleContinueButton.
    mContinueButton->show();
    mContinueButton->setEnabled(xEnable);
}

void InstructionSheet::SetVisibleContinueButton(bool xVisible)
{
    mContinueButton->setVisible(xVisible);
}

void InstructionSheet::EnableSkipButton(bool xEnable)
{
    if (!mSkipButton)
        return;
    mSkipButton->show();
    mSkipButton->setEnabled(xEnable);
}

void InstructionSheet::ShowSkipButton(bool xVisible)
{
    if (mSkipButton)
        mSkipButton->setVisible(xVisible);
}

void InstructionSheet::SetProgressMaxValue(int xMax)
{
    mProgressBar->SetSeconds(xMax);
}

int InstructionSheet::GetProgressMaxValue()
{
    return mProgressBar->Seconds();
}

void InstructionSheet::StartProgressTimer()
{
    mProgressBar->Start();
}

void InstructionSheet::StopProgressTimer()
{
    mProgressBar->Stop();
}

void InstructionSheet::Rejected()
{
    // The posted event waits for the event loop, so directly connected listeners of Event run
    // before the parent handles it.
    PostToParent(Quillon::StopRequestEvent);
    Q_EMIT Event(AbortedEvent);
}

void InstructionSheet::Continue()
{
    PostToParent(ContinueNoticeEvent);
    Q_EMIT Event(ContinueEvent);
}

void InstructionSheet::Skipped()
{
    PostToParent(SkipNoticeEvent);
    Q_EMIT Event(SkipEvent);
}

void InstructionSheet::PostToParent(int type)
{
    // The event queue owns the posted event and deletes it, so it must come from new. A sheet
    // without a parent reports through Event only.
    if (parent())
        QCoreApplication::postEvent(parent(), new QEvent(static_cast<QEvent::Type>(type)));
}
