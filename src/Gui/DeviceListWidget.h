#pragma once

#include <QWidget>

class DeviceManager;
class QPixmap;

// The strip of tiles, one per listed instrument: its model's picture, its description and, for
// the selected one, the selection mask behind it.
class DeviceListWidget : public QWidget
{
    Q_OBJECT

public:
    DeviceListWidget(DeviceManager* xDeviceManager, QWidget* xParent);

    QSize sizeHint() const override;

    int currentIndex() const;
    int getItemWidth() const;
    int getItemHeight() const;
    void ChangeCurrentIndex(int index);
    void GetPixmap(int xDeviceType, QPixmap& xPicture) const;

signals:
    void currentIndexChanged(int index);
    void DoubleClick();

public slots:
    void DeviceEvent();
    void SetEnableToolTip(bool xEnable);
    void customContextMenuRequested(QPoint xPos);

protected:
    void mousePressEvent(QMouseEvent* xEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xEvent) override;
    void mouseMoveEvent(QMouseEvent* xEvent) override;
    void paintEvent(QPaintEvent* xEvent) override;

private:
    // Selects the tile the user pointed at and remembers its instrument.
    void Choose(int xIndex);

    DeviceManager* mDeviceManager;
    const int mItemWidth = 96;
    const int mItemHeight = mItemWidth + 12;
    int mCurrentIndex = -1;
    bool mToolTipsEnabled = false;
    // The USB path of the instrument the user chose: when the list is built anew (after a
    // run), the selection follows that instrument to its new place.
    QString mChosenPath;
};
