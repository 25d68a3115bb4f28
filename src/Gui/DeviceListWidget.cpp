/*
 * Paints one tile, 96 pixels wide, for each cached device and turns mouse positions into list
 * indexes. The device list is read anew at each use; the widget itself keeps only the current
 * index and the path of the chosen device. Mouse clicks go through Choose, which sets both, while
 * ChangeCurrentIndex moves the index alone and tells the listeners. After a change of the list
 * DeviceEvent finds the chosen device again by its path, and paintEvent replaces an index that no
 * longer fits.
 */
#include "Gui/DeviceListWidget.h"

#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Tests/InstrumentModels.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr int kEmptyStripTiles = 3;
constexpr int kPictureMargin = 5;
constexpr int kTextBottomMargin = 8;
constexpr int kEmptyTextX = 10;
} // namespace

DeviceListWidget::DeviceListWidget(DeviceManager* xDeviceManager, QWidget* xParent)
    : QWidget(xParent)
    , mDeviceManager(xDeviceManager)
{
    // Without tracking, move events arrive only while a button is held, and the tool tips would
    // not follow the pointer.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
        &DeviceListWidget::customContextMenuRequested);
}

QSize DeviceListWidget::sizeHint() const
{
    const int count = mDeviceManager->DeviceCache().size();
    // With no device the strip keeps the width of three tiles, 288 pixels, as room for the
    // message.
    return QSize((count > 0 ? count : kEmptyStripTiles) * mItemWidth, mItemHeight);
}

int DeviceListWidget::currentIndex() const
{
    return mCurrentIndex;
}

int DeviceListWidget::getItemWidth() const
{
    return mItemWidth;
}

int DeviceListWidget::getItemHeight() const
{
    return mItemHeight;
}

void DeviceListWidget::ChangeCurrentIndex(int index)
{
    const bool changed = index != mCurrentIndex;
    mCurrentIndex = index;
    // Sent for an unchanged index too, so listeners must bear repeated calls, also from within a
    // painting.
    emit currentIndexChanged(index);
    // Painting sets the index too: repainting an unchanged index would paint for ever.
    if (changed)
        update();
}

void DeviceListWidget::GetPixmap(int xDeviceType, QPixmap& xPicture) const
{
    // For an unknown type xPicture stays as the caller passed it; paintEvent passes a null pixmap
    // and then draws no picture.
    if (const InstrumentModel* model = InstrumentModels::Find(xDeviceType))
        xPicture = QPixmap(ImagePath(QString::fromLatin1(model->tilePicture)));
}

void DeviceListWidget::DeviceEvent()
{
    resize(sizeHint());
    update();
    if (mChosenPath.isEmpty())
        return;
    const QList<DeviceManager::Device> devices = mDeviceManager->DeviceCache();
    for (int i = 0; i < devices.size(); ++i) {
        // A chosen device that is missing leaves the index alone. Its path is kept, so the device
        // is selected again when it comes back.
        if (devices.at(i).usbPath == mChosenPath && i != mCurrentIndex)
            ChangeCurrentIndex(i);
    }
}

void DeviceListWidget::Choose(int xIndex)
{
    ChangeCurrentIndex(xIndex);
    const QList<DeviceManager::Device> devices = mDeviceManager->DeviceCache();
    // A click on the empty strip at x = 100 gives index 1 but no device: the path is cleared, and
    // the next painting sets the index to -1.
    mChosenPath = xIndex >= 0 && xIndex < devices.size() ? devices.at(xIndex).usbPath : QString();
}

void DeviceListWidget::SetEnableToolTip(bool xEnable)
{
    mToolTipsEnabled = xEnable;
}

void DeviceListWidget::customContextMenuRequested(QPoint xPos)
{
    // The tile is chosen first, so that listeners of currentIndexChanged can enable or disable the
    // actions for its device before they are gathered.
    Choose(xPos.x() / mItemWidth);
    QList<QAction*> enabled;
    for (QAction* action : actions()) {
        if (action->isEnabled())
            enabled.append(action);
    }
    if (enabled.isEmpty())
        return;
    QMenu menu(this);
    menu.addActions(enabled);
    menu.exec(mapToGlobal(xPos));
}

void DeviceListWidget::mousePressEvent(QMouseEvent* xEvent)
{
    if (xEvent->button() == Qt::LeftButton || xEvent->button() == Qt::RightButton)
        Choose(xEvent->position().toPoint().x() / mItemWidth);
    else
        QWidget::mousePressEvent(xEvent);
}

void DeviceListWidget::mouseDoubleClickEvent(QMouseEvent* xEvent)
{
    if (xEvent->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(xEvent);
        return;
    }
    // Qt delivers the second press as a double click event, so the tile is chosen here, before the
    // listeners of DoubleClick act on the selection.
    Choose(xEvent->position().toPoint().x() / mItemWidth);
    emit DoubleClick();
}

void DeviceListWidget::mouseMoveEvent(QMouseEvent* xEvent)
{
    if (!mToolTipsEnabled)
        return;
    const QPoint globalPos = xEvent->globalPosition().toPoint();
    const QPoint pos = mapFromGlobal(globalPos);
    const QList<DeviceManager::Device> devices = mDeviceManager->DeviceCache();
    const int count = devices.size();
    // Rows are counted in tile widths, so the bottom of a tile maps past the list.
    const int index = (pos.y() / mItemWidth) * count + pos.x() / mItemWidth;
    // With three devices, x = 10 and y = 100 give index 3, so the lowest 12 pixels of a tile show
    // no tool tip.
    if (count == 0 || index < 0 || index >= count)
        return;
    const DeviceManager::Device& device = devices.at(index);
    QToolTip::showText(globalPos, QStringLiteral("%1\n%2").arg(device.description, device.usbPath));
}

void DeviceListWidget::paintEvent(QPaintEvent* xEvent)
{
    const QList<DeviceManager::Device> devices = mDeviceManager->DeviceCache();
    const int count = devices.size();
    // Only tiles touched by the area to be painted are drawn: an area from x = 96 to 287 gives the
    // tiles 1 and 2.
    const int first = xEvent->rect().left() / mItemWidth;
    int last = xEvent->rect().right() / mItemWidth;

    QPainter painter(this);
    painter.setPen(Qt::gray);
    painter.setFont(QFont(QStringLiteral("Helvetica"), 12));

    if (count > 0 && first < count) {
        if (last > 0 && last >= count)
            last = count - 1;
        // A paint of some tiles (the strip scrolled) keeps a selection that lies in the list.
        if (mCurrentIndex < 0 || mCurrentIndex >= count)
            ChangeCurrentIndex(last);
        painter.setPen(Qt::black);
        const QPixmap mask(ImagePath(QStringLiteral("DL_SelectorMask.png")));
        const QFontMetrics metrics(painter.font());
        for (int i = first; i <= last; ++i) {
            const int left = i * mItemWidth;
            // The clip keeps a long description from running into the neighbouring tiles.
            painter.setClipRect(left, 0, mItemWidth, mItemHeight);
            if (i == mCurrentIndex)
                painter.drawPixmap(left, 0, mask);
            const DeviceManager::Device& device = devices.at(i);
            QPixmap picture;
            GetPixmap(device.deviceType, picture);
            if (!picture.isNull()) {
                const int side = mItemWidth - 2 * kPictureMargin;
                painter.drawPixmap(left + kPictureMargin, 0,
                    picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            const int textWidth = metrics.horizontalAdvance(device.description);
            painter.drawText(left + mItemWidth / 2 - textWidth / 2, mItemHeight - kTextBottomMargin,
                device.description);
        }
    } else {
        ChangeCurrentIndex(-1);
        painter.setPen(Qt::gray);
        painter.drawText(
            kEmptyTextX, 54 + painter.fontMetrics().height() / 2, tr("No device connected"));
    }
}
