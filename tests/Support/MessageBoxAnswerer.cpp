/*
 * Finds message boxes among the application's top-level widgets and clicks their buttons. Both
 * Click overloads pass a button lookup to ClickWhenShown, which waits for a box and returns false
 * if either the box or the button is missing.
 */
#include "Support/MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QTest>
#include <functional>

namespace QuillonTest {

namespace {

QMessageBox* VisibleBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

bool ClickWhenShown(const std::function<QAbstractButton*(QMessageBox&)>& find, int timeoutMs)
{
    QMessageBox* box = MessageBoxAnswerer::WaitForBox(timeoutMs);
    QAbstractButton* button = box ? find(*box) : nullptr;
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace

QMessageBox* MessageBoxAnswerer::WaitForBox(int timeoutMs)
{
    // The first search comes before the deadline counts, so a timeout of 0 reports a box already
    // visible without running the event loop.
    QDeadlineTimer deadline(timeoutMs);
    QMessageBox* box = VisibleBox();
    while (!box && !deadline.hasExpired()) {
        QTest::qWait(10);
        box = VisibleBox();
    }
    return box;
}

bool MessageBoxAnswerer::Click(const QString& buttonText, int timeoutMs)
{
    return ClickWhenShown(
        [&](QMessageBox& box) -> QAbstractButton* {
            for (QAbstractButton* button : box.buttons()) {
                // The match is exact, so a mnemonic's ampersand in the button's text counts.
                if (button->text() == buttonText)
                    return button;
            }
            return nullptr;
        },
        timeoutMs);
}

bool MessageBoxAnswerer::Click(QMessageBox::StandardButton button, int timeoutMs)
{
    return ClickWhenShown([&](QMessageBox& box) { return box.button(button); }, timeoutMs);
}

void MessageBoxAnswerer::CloseAll()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->deleteLater();
    }
    // deleteLater keeps the boxes alive while the loop walks the list; this call then deletes them
    // without waiting for the event loop. The null receiver means that other objects' pending
    // deletions are delivered too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList MessageBoxAnswerer::ButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    if (const auto* buttonBox = box.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttonBox->buttons())
            texts << button->text();
    }
    return texts;
}

} // namespace QuillonTest
