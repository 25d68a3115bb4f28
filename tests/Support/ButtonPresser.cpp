/*
 * Polls the top-level windows every 20 ms and clicks the first visible, enabled button with the
 * wanted text in a visible dialog.
 */
#include "Support/ButtonPresser.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace QuillonTest {

ButtonPresser::ButtonPresser(const QString& xText)
    : mText(xText)
{
    connect(&mTimer, &QTimer::timeout, this, &ButtonPresser::Look);
    mTimer.start(20);
}

int ButtonPresser::Presses() const
{
    return mPresses;
}

void ButtonPresser::Look()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QDialog*>(window) || !window->isVisible())
            continue;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == mText && button->isVisible() && button->isEnabled()) {
                ++mPresses;
                QTest::mouseClick(button, Qt::LeftButton);
                // One press per look: the click may have destroyed widgets that these lists still
                // point to.
                return;
            }
        }
    }
}

} // namespace QuillonTest
