#pragma once

#include <QDialog>
#include <QPixmap>
#include <QVector>

class QTimer;

// The About box: the version and a few centred lines over the About picture, which is also
// the splash screen's picture. A click anywhere closes it.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget* parent, Qt::WindowFlags flags);

    static QPixmap GetBackgroundImage();

    bool event(QEvent* e) override;

    virtual void myShow();
    virtual void myPaint();
    virtual void myMousePress();

protected slots:
    virtual void onTimer();

private:
    int mScrollOffset = 0;
    QTimer* mTimer = nullptr;
    QVector<QString> mLines;
};
