#pragma once

#include <QWidget>

#include <memory>

class QPixmap;

// A push button drawn from four pictures, one per state: "Up", "Over", "Down", "Disabled".
class XBitmapButton : public QWidget
{
    Q_OBJECT

public:
    // The pictures are "Images/" + imageBase (or the name, when imageBase is null) + the state
    // + ".png" in the working directory.
    XBitmapButton(QWidget* parent, const char* name, const char* imageBase = nullptr);
    ~XBitmapButton() override;

    void setPixmap(QPixmap* pixmap);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void enabledChange(bool wasEnabled);

private:
    void ShowRestingPicture();

    std::unique_ptr<QPixmap> mUp;
    std::unique_ptr<QPixmap> mOver;
    std::unique_ptr<QPixmap> mDown;
    std::unique_ptr<QPixmap> mDisabled;
};
