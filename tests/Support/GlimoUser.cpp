#include "Support/GlimoUser.h"

#include "Gui/XBitmapButton.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/EmissionDialog.h"

#include <QApplication>
#include <QTest>

namespace QuillonTest {

namespace {

EmissionDialog* VisibleEmissionSheet()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* sheet = qobject_cast<EmissionDialog*>(widget);
        if (sheet && sheet->isVisible())
            return sheet;
    }
    return nullptr;
}

// Clicks the button in the box with that text once it shows.
bool Answer(const QString& text, const QString& button, int timeoutMs)
{
    QMessageBox* box = MessageBoxAnswerer::WaitForBox(timeoutMs);
    return box && box->text() == text && MessageBoxAnswerer::Click(button, timeoutMs);
}

} // namespace

bool GlimoUser::PlaceOnScreen(const QString& screen, bool surfaceBox, int timeoutMs)
{
    return Answer(QStringLiteral("Screen type"), screen, timeoutMs)
        && (!surfaceBox
            || Answer(QStringLiteral("Please make sure the Glimo is on a plan surface!"),
                QStringLiteral("OK"), timeoutMs))
        && ClickContinue(timeoutMs);
}

bool GlimoUser::ClickContinue(int timeoutMs)
{
    if (!QTest::qWaitFor([] { return VisibleEmissionSheet() != nullptr; }, timeoutMs))
        return false;
    QTest::mouseClick(
        VisibleEmissionSheet()->findChild<XBitmapButton*>(QStringLiteral("buttonContinue")),
        Qt::LeftButton);
    return true;
}

} // namespace QuillonTest
