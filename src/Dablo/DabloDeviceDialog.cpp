/*
 * Shows the dial sheet as a stack of labels placed at fixed coordinates on a background picture.
 * The Adjust methods for the images store which picture and arrow are wanted, and the update timer
 * later brings them to the labels, so without StartDeviceUpdateTimer the instrument and its arrow
 * stay as they are. The target circle can also change at once, outside the timer. Abort runs
 * through QDialog::reject to Rejected, which posts a stop request to the parent.
 */
#include "Dablo/DabloDeviceDialog.h"

#include "Core/ResourcePaths.h"
#include "Gui/TimedBar.h"
#include "Tests/StopRequestEvent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>

namespace {

// Both constants are the index just past the last file of their list, where the constructor
// appends an empty pixmap: the instrument files take 0 to 7, the arrow files 0 to 5. A longer list
// needs a higher constant.
constexpr int cNoPicture = 8;
constexpr int cNoArrow = 6;
constexpr int cUpdateMilliseconds = 500;

// The order is fixed by CalcDeviceImageIndex: positions 0 to 3 in white, then the same four in
// black.
const char* const cInstrumentFiles[] = { "DabloSubstrateWhite.png", "DabloWhiteTileWhite.png",
    "DabloProjectorWhite.png", "DabloAmbientWhite.png", "DabloSubstrateBlack.png",
    "DabloWhiteTileBlack.png", "DabloProjectorBlack.png", "DabloAmbientBlack.png" };
// The tables in CalcArrowImageIndex point into this order: entries 0 to 2 lead up to positions 1
// to 3, entries 3 to 5 lead down to positions 2, 1 and 0.
const char* const cArrowFiles[]
    = { "DabloArrowWhiteTileFromBelow.png", "DabloArrowProjectorFromBelow.png",
          "DabloArrowAmbientFromBelow.png", "DabloArrowProjectorFromAbove.png",
          "DabloArrowWhiteTileFromAbove.png", "DabloArrowSubstrateFromAbove.png" };

// A file that can't be loaded yields a null pixmap, so the lists keep their length and the later
// indices still fit.
QPixmap Picture(const char* name)
{
    return QPixmap(ImagePath(QString::fromLatin1(name)));
}

// Guards the lookups by position; -1 stands for no position.
bool IsPosition(int position)
{
    return position >= 0 && position <= 3;
}

} // namespace

DabloDeviceDialog::DabloDeviceDialog(QWidget* parent, bool white)
    : QDialog(parent, Qt::Sheet)
    , mWhite(white)
{
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    for (const char* file : cInstrumentFiles)
        mInstrumentPictures.append(Picture(file));
    mInstrumentPictures.append(QPixmap());
    for (const char* file : cArrowFiles)
        mArrowPictures.append(Picture(file));
    mArrowPictures.append(QPixmap());
    // Indexed by dial position, in the sheet's coordinates.
    mTargetRects = { QRect(136, 238, 40, 40), QRect(63, 212, 40, 40), QRect(39, 140, 40, 40),
        QRect(136, 45, 40, 40) };

    const QPixmap background(ImagePath(QStringLiteral("SubWindowBackground.png")));
    // Sibling widgets stack in the order of their creation, so the background comes first, and the
    // arrow and the circle come after the instrument they lie on.
    auto* backgroundLabel = new QLabel(this);
    backgroundLabel->setPixmap(background);
    backgroundLabel->setGeometry(QRect(QPoint(0, 0), background.size()));
    setFixedSize(background.size());

    mMessageLabel = new QLabel(this);
    mMessageLabel->setGeometry(320, 50, 360, 50);
    QPalette palette = mMessageLabel->palette();
    palette.setColor(QPalette::Window, QColor(229, 229, 227, 255));
    palette.setColor(QPalette::WindowText, QColor(0, 54, 136, 255));
    mMessageLabel->setPalette(palette);
    mMessageLabel->setAlignment(Qt::AlignTop);
    mMessageLabel->setWordWrap(true);
    mMessageLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the label would not paint the Window colour set in its palette.
    mMessageLabel->setAutoFillBackground(true);

    mProgressBar = new TimedBar(this);
    mProgressBar->setGeometry(320, 200, 360, 20);
    mProgressBar->SetSeconds(cProgressSeconds);

    mInstrumentLabel = new QLabel(this);
    mInstrumentLabel->setGeometry(0, 0, 280, 310);
    mInstrumentLabel->setScaledContents(true);
    // The picture lists must be filled by now, since the starting values of mShownPicture and
    // mShownArrow, 1 and 6, are used as indices.
    mInstrumentLabel->setPixmap(mInstrumentPictures[mShownPicture]);

    mArrowLabel = new QLabel(this);
    mArrowLabel->setGeometry(0, 0, 280, 310);
    mArrowLabel->setScaledContents(true);
    mArrowLabel->setPixmap(mArrowPictures[mShownArrow]);
    mArrowLabel->hide();

    mTargetLabel = new QLabel(this);
    mTargetLabel->setPixmap(Picture("DabloCircleTarget.png"));
    mTargetLabel->setScaledContents(true);
    mTargetLabel->hide();

    auto* abortButton = new QPushButton(tr("Abort", "buttontext"), this);
    abortButton->setGeometry(378, 332, 174, 32);
    // An auto-default button in a dialog can be pressed by the Return key, which would abort the
    // test by accident.
    abortButton->setAutoDefault(false);

    connect(abortButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected to the signal and not to the button, so that the Escape key, which also rejects a
    // dialog, stops the test too.
    connect(this, &QDialog::rejected, this, &DabloDeviceDialog::Rejected);
}

void DabloDeviceDialog::SetWindowTitle(const QString& title)
{
    setWindowTitle(title);
}

void DabloDeviceDialog::AdjustMessage(Msg msg)
{
    switch (msg) {
    case PressButton:
        mMessageLabel->setText(tr("Please press the Dablo button"));
        break;
    case ReleaseButton:
        mMessageLabel->setText(tr("Please release the Dablo button"));
        break;
    case TurnToSubstrate:
        mMessageLabel->setText(
            tr("Turn your Dablo dial to the down position, and press the Dablo button"));
        break;
    case TurnToCalibration:
        mMessageLabel->setText(
            tr("Turn your Dablo dial to the calibration position, and press the Dablo button"));
        break;
    case TurnToProjector:
        mMessageLabel->setText(
            tr("Turn your Dablo dial to the projector position, and press the Dablo button"));
        break;
    case TurnToAmbient:
        mMessageLabel->setText(
            tr("Turn your Dablo dial to the ambient position, and press the Dablo button"));
        break;
    default:
        mMessageLabel->clear();
        break;
    }
}

// Shows the dial without a target. The circle and the arrow go away at a later timer tick, as
// nothing is redrawn here.
void DabloDeviceDialog::AdjustDeviceImage(int actualPosition)
{
    mWantedPicture = CalcDeviceImageIndex(actualPosition, mWhite);
    mExpectedPosition = -1;
    mWantedArrow = -1;
}

// For a white Dablo at position 0 that should go to 2, the wanted picture is 0 and the wanted
// arrow cFromBelow[2], which is 1.
void DabloDeviceDialog::AdjustAllImages(int expectedPosition, int actualPosition)
{
    mWantedPicture = CalcDeviceImageIndex(actualPosition, mWhite);
    mExpectedPosition = expectedPosition;
    mWantedArrow = CalcArrowImageIndex(expectedPosition, actualPosition);
    // The circle depends on the target and not on the moving dial, so it need not wait for the
    // dial to settle.
    UpdateExpectedImage();
}

void DabloDeviceDialog::StartProgressTimer()
{
    mProgressBar->Start();
}

void DabloDeviceDialog::StopProgressTimer()
{
    mProgressBar->Stop();
}

void DabloDeviceDialog::StartDeviceUpdateTimer()
{
    // A second start would otherwise overwrite the id of a running timer, which could then no
    // longer be killed.
    StopDeviceUpdateTimer();
    mUpdateTimer = startTimer(cUpdateMilliseconds);
}

void DabloDeviceDialog::StopDeviceUpdateTimer()
{
    if (mUpdateTimer != -1)
        killTimer(mUpdateTimer);
    mUpdateTimer = -1;
}

// The posted event belongs to Qt from then on and is handled later in the event loop. Without a
// parent the sheet just closes and no stop is sent.
void DabloDeviceDialog::Rejected()
{
    // The stop reaches the test's Abort, which ends its wait.
    if (parent())
        QCoreApplication::postEvent(parent(), new QEvent(Quillon::StopRequestEvent));
}

// Position 2 gives picture 2 in white and 6 in black; a position outside 0 to 3 gives the empty
// picture 8.
int DabloDeviceDialog::CalcDeviceImageIndex(int xActualPosition, bool xIsWhite)
{
    if (!IsPosition(xActualPosition))
        return cNoPicture;
    return xIsWhite ? xActualPosition : xActualPosition + 4;
}

// With target 1 and the dial at 3 the dial is above, so cFromAbove[1] gives arrow 4. An unknown
// position or a dial already on target gives no arrow.
int DabloDeviceDialog::CalcArrowImageIndex(int xExpectedPosition, int xActualPosition)
{
    if (!IsPosition(xExpectedPosition) || !IsPosition(xActualPosition)
        || xExpectedPosition == xActualPosition)
        return cNoArrow;
    // Below the target the arrows point up the dial, above it down.
    static const int cFromBelow[] = { cNoArrow, 0, 1, 2 };
    // The cNoArrow entries fill places that can't be reached: no position lies below 0 or above 3.
    static const int cFromAbove[] = { 5, 4, 3, cNoArrow };
    return xActualPosition < xExpectedPosition ? cFromBelow[xExpectedPosition]
                                               : cFromAbove[xExpectedPosition];
}

void DabloDeviceDialog::UpdateExpectedImage()
{
    if (mExpectedPosition == mShownExpectedPosition)
        return;
    mShownExpectedPosition = mExpectedPosition;
    if (IsPosition(mShownExpectedPosition)) {
        mTargetLabel->setGeometry(mTargetRects[mShownExpectedPosition]);
        mTargetLabel->show();
    } else {
        mTargetLabel->hide();
    }
}

void DabloDeviceDialog::UpdateDeviceImage()
{
    if (mWantedPicture == mShownPicture)
        return;
    mShownPicture = mWantedPicture;
    // The wanted picture is -1 until an Adjust method sets it, and that value must not be used as
    // an index.
    const bool known = mShownPicture >= 0 && mShownPicture < cNoPicture;
    mInstrumentLabel->setPixmap(mInstrumentPictures[known ? mShownPicture : cNoPicture]);
}

void DabloDeviceDialog::UpdateArrowImage()
{
    if (mWantedArrow == mShownArrow)
        return;
    mShownArrow = mWantedArrow;
    // Both -1 and cNoArrow hide the label.
    if (mShownArrow >= 0 && mShownArrow < cNoArrow) {
        mArrowLabel->setPixmap(mArrowPictures[mShownArrow]);
        mArrowLabel->show();
    } else {
        mArrowLabel->hide();
    }
}

// If the wanted picture changes from 0 to 1, the first tick just notes the 1 and the second shows
// it, so the picture follows after 500 to 1000 milliseconds. A further change in between starts
// the count again. The arrow waits with the picture, so the two match.
void DabloDeviceDialog::timerEvent(QTimerEvent* event)
{
    // Other timers of this object belong to the base class.
    if (event->timerId() != mUpdateTimer) {
        QDialog::timerEvent(event);
        return;
    }
    UpdateExpectedImage();
    if (mWantedPicture == mPreviousWantedPicture) {
        UpdateDeviceImage();
        UpdateArrowImage();
    } else {
        mPreviousWantedPicture = mWantedPicture;
    }
}
