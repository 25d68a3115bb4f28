/*
 * Lays out a fixed-size sheet in absolute pixels and turns what the operator does with it into
 * signals for the running test. LookOf is the one table of patch rectangles and picture names; the
 * constructor, PatchRect and AdjustColor read it by device type. The Continue button and the Enter
 * keys end up in the shared TestWait, while a rejection posts a stop request to the parent.
 * AdjustColor switches the patch between a measuring target and a plain colour and pushes the
 * result to the screen before it returns.
 */
#include "Tests/EmissionDialog.h"

#include "Core/ResourcePaths.h"
#include "Gui/XBitmapButton.h"
#include "Tests/StopRequestEvent.h"
#include "Tests/TestWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {

// The child positions in the constructor fit this size: the message ends at x = 519 + 185 = 704
// and the button at y = 525 + 27 = 552. Change them together.
const QSize cSheetSize(720, 566);

struct TypeLook
{
    const char* instrument;
    QRect patch;
    const char* target;
};

TypeLook LookOf(EmissionDialog::DeviceType type)
{
    // Both shapes share the horizontal centre x = 250 (112 + 276 / 2 and 160 + 180 / 2); only
    // their size and vertical position differ.
    const QRect square(112, 161, 276, 276);
    const QRect tall(160, 135, 180, 335);
    switch (type) {
    case EmissionDialog::OrvoAD:
        return { "OrvoADMonitor.png", square, "OrvoEmissionMeasureTarget.png" };
    case EmissionDialog::OrvoE:
    case EmissionDialog::Orvo3:
        return { "OrvoEMonitor.png", square, "OrvoEmissionMeasureTarget.png" };
    case EmissionDialog::DabloWhite:
        return { "DabloWhiteMonitor.png", tall, "DabloEmissionMeasureTarget.png" };
    case EmissionDialog::DabloBlack:
        return { "DabloBlackMonitor.png", tall, "DabloEmissionMeasureTarget.png" };
    case EmissionDialog::Glimo2:
        return { "Glimo2Monitor.png", square, "OrvoEmissionMeasureTarget.png" };
    }
    // A value outside the enumeration gets null names and an empty rectangle; Picture turns a null
    // name into an empty pixmap, so the sheet then shows no patch and no instrument.
    return { nullptr, QRect(), nullptr };
}

QPixmap Picture(const char* name)
{
    return name ? QPixmap(ImagePath(QString::fromLatin1(name))) : QPixmap();
}

} // namespace

// The continueWait member is set in either case, which is why Continue can use it without a null
// check.
EmissionDialog::EmissionDialog(QWidget* parent, DeviceType type, std::shared_ptr<TestWait> wait)
    : QDialog(parent, Qt::Sheet)
    , deviceType(type)
    , continueWait(wait ? std::move(wait) : std::make_shared<TestWait>())
{
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    setModal(true);

    // Without its background picture the sheet keeps its size, so it still shows the patch.
    const QPixmap background(ImagePath(QStringLiteral("EmissionMeasure.png")));
    const QSize size = background.isNull() ? cSheetSize : background.size();
    // Sibling widgets stack in the order of their creation, so the background label has to come
    // first or it would cover the patch, the texts and the button.
    auto* backgroundLabel = new QLabel(this);
    backgroundLabel->setPixmap(background);
    backgroundLabel->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);

    QPalette textPalette = palette();
    textPalette.setColor(QPalette::Base, QColor(229, 229, 227));
    textPalette.setColor(QPalette::WindowText, QColor(0, 54, 136));

    const TypeLook look = LookOf(type);
    colorLabel = new QLabel(this);
    colorLabel->setGeometry(look.patch);

    deviceLabel = new QLabel(this);
    deviceLabel->setGeometry(523, 40, 175, 200);
    deviceLabel->setAlignment(Qt::AlignCenter);
    deviceLabel->setPixmap(Picture(look.instrument));

    messageLabel = new QLabel(this);
    messageLabel->setGeometry(519, 260, 185, 242);
    messageLabel->setPalette(textPalette);
    messageLabel->setAlignment(Qt::AlignBottom);
    messageLabel->setWordWrap(true);

    continueButton = new XBitmapButton(this, "buttonContinue", "buttonStart");
    continueButton->setGeometry(591, 525, 39, 27);

    AdjustMessageText();
    // The sheet starts with the measuring target, which shows where to place the instrument. The
    // call needs colorLabel, so it comes after the labels are made.
    AdjustColor(QColor());

    connect(continueButton, &XBitmapButton::clicked, this, &EmissionDialog::Continue);
    // Only a rejection is connected to the stop request, so code that closes the sheet with
    // accept() does not stop the test.
    connect(this, &QDialog::rejected, this, &EmissionDialog::Rejected);
}

EmissionDialog::~EmissionDialog() = default;

QRect EmissionDialog::PatchRect(DeviceType type)
{
    return LookOf(type).patch;
}

void EmissionDialog::AdjustColor(const QColor& xColor)
{
    color = xColor;
    if (color.isValid()) {
        // A pixmap left from the target would be drawn over the colour, so it is removed first.
        colorLabel->setPixmap(QPixmap());
        QPalette patch = colorLabel->palette();
        patch.setColor(QPalette::Window, color);
        colorLabel->setPalette(patch);
        // A label does not paint its own background by default; without this the Window colour set
        // above would not show.
        colorLabel->setAutoFillBackground(true);
    } else {
        colorLabel->setPixmap(Picture(LookOf(deviceType).target));
        colorLabel->setAutoFillBackground(false);
    }
    // The instrument measures as soon as this returns: the patch must be on the screen.
    colorLabel->repaint();
    // The repaint draws at once instead of waiting for the event loop, and sync then makes the
    // window system process the drawing.
    QGuiApplication::sync();
}

void EmissionDialog::SetWindowTitle(const QString& xTitle)
{
    setWindowTitle(xTitle);
}

void EmissionDialog::SetVisibleContinueButton(bool xVisible)
{
    continueButton->setVisible(xVisible);
}

const std::shared_ptr<TestWait>& EmissionDialog::GetContinueWait() const
{
    return continueWait;
}

EmissionDialog::DeviceType EmissionDialog::GetDeviceType() const
{
    return deviceType;
}

void EmissionDialog::keyPressEvent(QKeyEvent* xEvent)
{
    // Key_Return is the main key and Key_Enter the one on the keypad; both count as a press of
    // Continue, even while the button is hidden.
    if (xEvent->key() == Qt::Key_Return || xEvent->key() == Qt::Key_Enter)
        Continue();
    // The key still goes to QDialog, which turns Escape into a rejection and so into a stop
    // request.
    QDialog::keyPressEvent(xEvent);
}

void EmissionDialog::Continue()
{
    continueWait->PressContinue();
}

// The event queue takes ownership of the posted event and delivers it later, from the parent's
// event loop. Without a parent the rejection only closes the sheet.
void EmissionDialog::Rejected()
{
    // The stop reaches the test's Abort, which ends its wait.
    if (parent())
        QCoreApplication::postEvent(parent(), new QEvent(Quillon::StopRequestEvent));
}

void EmissionDialog::AdjustMessageText()
{
    switch (deviceType) {
    case OrvoAD:
    case OrvoE:
        messageLabel->setText(tr("Please place your Orvo instrument on the screen for emission "
                                 "measurements.\n\nClick below to continue the test."));
        break;
    case DabloWhite:
    case DabloBlack:
        messageLabel->setText(
            tr("Please prepare your Dablo for emission measurement. Make sure that:\n- the "
               "instrument is in its protective case\n- the sliding door is open\n- the "
               "instrument is hanging on the monitor\n- the dial is in the down position.\n\n"
               "Click below to continue the test."));
        break;
    case Glimo2:
        messageLabel->setText(tr("Please place your Glimo instrument on the screen for emission "
                                 "measurements.\n\nClick below to continue the test."));
        break;
    case Orvo3:
        messageLabel->setText(tr("Please place your Orvo3 instrument on the screen for emission "
                                 "measurements.\n\nClick below to continue the test."));
        break;
    default:
        messageLabel->clear();
        break;
    }
}
