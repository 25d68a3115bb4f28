/*
 * Shows the button's state by putting one of four pixmaps into the palette as the background
 * brush. The mouse, enter, leave and enabled-change handlers each choose a picture and pass it to
 * setPixmap. Only the release handler emits clicked, and a disabled button ignores the mouse.
 */
#include "Gui/XBitmapButton.h"

#include "Core/ResourcePaths.h"

#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

XBitmapButton::XBitmapButton(QWidget* parent, const char* name, const char* imageBase)
    : QWidget(parent, Qt::WindowFlags())
{
    setObjectName(QString::fromUtf8(name));
    const QString base = ImagePath(QString::fromUtf8(imageBase ? imageBase : name));
    mUp = std::make_unique<QPixmap>(base + QStringLiteral("Up.png"));
    mOver = std::make_unique<QPixmap>(base + QStringLiteral("Over.png"));
    mDown = std::make_unique<QPixmap>(base + QStringLiteral("Down.png"));
    mDisabled = std::make_unique<QPixmap>(base + QStringLiteral("Disabled.png"));
    // A child widget paints its palette's background brush only with this set, so the picture
    // depends on it.
    setAutoFillBackground(true);
    if (isEnabled())
        ShowRestingPicture();
    else
        setPixmap(mDisabled.get());
}

XBitmapButton::~XBitmapButton() = default;

void XBitmapButton::setPixmap(QPixmap* pixmap)
{
    QPalette p = palette();
    // A missing picture shows nothing rather than a black texture.
    if (pixmap && !pixmap->isNull())
        p.setBrush(backgroundRole(), QBrush(*pixmap));
    else
        p.setBrush(backgroundRole(), Qt::NoBrush);
    // This sends a palette change back through changeEvent, which acts only on EnabledChange and
    // so does not loop.
    setPalette(p);
}

void XBitmapButton::ShowRestingPicture()
{
    setPixmap(underMouse() ? mOver.get() : mUp.get());
}

void XBitmapButton::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled() && event->button() == Qt::LeftButton)
        setPixmap(mDown.get());
}

void XBitmapButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    setPixmap(mOver.get());
    // Qt keeps sending events to the pressed widget until the release, so the position can lie
    // outside; letting go there cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void XBitmapButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!isEnabled() || event->buttons() == Qt::NoButton)
        return;
    // Dragging off the button shows it released, and dragging back shows it pressed again.
    setPixmap(rect().contains(event->position().toPoint()) ? mDown.get() : mUp.get());
}

void XBitmapButton::enterEvent(QEnterEvent*)
{
    if (isEnabled())
        setPixmap(mOver.get());
}

void XBitmapButton::leaveEvent(QEvent*)
{
    if (isEnabled())
        setPixmap(mUp.get());
}

void XBitmapButton::changeEvent(QEvent* event)
{
    // The base repaints on palette changes, which is how a new picture appears.
    QWidget::changeEvent(event);
    // Qt sends EnabledChange after the switch, so the negated state is the former one.
    if (event->type() == QEvent::EnabledChange)
        enabledChange(!isEnabled());
}

void XBitmapButton::enabledChange(bool)
{
    if (isEnabled())
        ShowRestingPicture();
    else
        setPixmap(mDisabled.get());
}
