/*
 * Looks up widgets of the running program by text or type. The two text lookups answer at once
 * from the window's children, while the two waits repeat their search with the event loop turning
 * until a visible dialog turns up or time is out.
 */
#include "Support/WindowFinder.h"

#include "Gui/XBitmapButton.h"
#include "Tests/EmissionDialog.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

namespace QuillonTest {

QAction* WindowFinder::Action(const QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QPushButton* WindowFinder::Button(const QWidget& window, const QString& text)
{
    // The search goes through nested children and hidden buttons too, and the first exact match
    // wins.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QFileDialog* WindowFinder::WaitForFileDialog(const QWidget& window)
{
    QFileDialog* shown = nullptr;
    const bool found = QTest::qWaitFor([&] {
        for (QFileDialog* dialog : window.findChildren<QFileDialog*>()) {
            if (dialog->isVisible())
                shown = dialog;
        }
        return shown != nullptr;
    });
    return found ? shown : nullptr;
}

bool WindowFinder::ClickEmissionContinue(int realTimeoutMs)
{
    QWidget* button = nullptr;
    const bool found = QTest::qWaitFor(
        [&] {
            // No window is passed in, so the whole application is searched; a visible sheet
            // without that button leaves the pointer null and the wait goes on.
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* sheet = qobject_cast<EmissionDialog*>(widget);
                if (sheet && sheet->isVisible())
                    button = sheet->findChild<XBitmapButton*>(QStringLiteral("buttonContinue"));
            }
            return button != nullptr;
        },
        realTimeoutMs);
    if (found)
        QTest::mouseClick(button, Qt::LeftButton);
    return found;
}

} // namespace QuillonTest
