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
    DeviceManager* mDeviceManager;
    const int mItemWidth = 96;
    const int mItemHeight = mItemWidth + 12;
    int mCurrentIndex = -1;
    bool mToolTipsEnabled = false;
};
