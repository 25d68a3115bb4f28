/*
 * Plays the user by waiting for a box with a given text, clicking its button until the box is
 * gone, and then continuing the emission sheet.
 */
#include "Support/GlimoUser.h"

#include "Support/WindowFinder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>

#include <algorithm>

namespace QuillonTest {

namespace {

// Real milliseconds a user waits for a click to take effect before clicking again.
constexpr int cClickAgainMs = 1000;

// Null means that no visible box has this exact text together with this button.
QAbstractButton* ButtonOfBox(const QString& text, const QString& button)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible() || box->text() != text)
            continue;
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == button)
                return candidate;
        }
    }
    return nullptr;
}

} // namespace

bool GlimoUser::Answer(const QString& text, const QString& button, int timeoutMs)
{
    // Waiting for the box and clicking it away share this one deadline.
    QDeadlineTimer deadline(timeoutMs);
    const auto gone = [&] { return ButtonOfBox(text, button) == nullptr; };
    if (!QTest::qWaitFor([&] { return !gone(); }, int(deadline.remainingTime())))
        return false;
    while (!deadline.hasExpired()) {
        if (QAbstractButton* found = ButtonOfBox(text, button))
            QTest::mouseClick(found, Qt::LeftButton);
        // Waits a second at most before another click, or less near the end: with 300 ms left it
        // waits 300.
        if (QTest::qWaitFor(gone, int(std::min<qint64>(cClickAgainMs, deadline.remainingTime()))))
            return true;
    }
    return false;
}

bool GlimoUser::PlaceOnScreen(const QString& screen, bool surfaceBox, int timeoutMs)
{
    // The steps run in this order and stop at the first failure. Each gets the full timeout, so
    // three steps of 20000 ms may add up to a minute.
    return Answer(QStringLiteral("Screen type"), screen, timeoutMs)
        && (!surfaceBox
            || Answer(QStringLiteral("Please make sure the Glimo is on a plan surface!"),
                QStringLiteral("OK"), timeoutMs))
        && ClickContinue(timeoutMs);
}

bool GlimoUser::ClickContinue(int timeoutMs)
{
    return WindowFinder::ClickEmissionContinue(timeoutMs);
}

} // namespace QuillonTest
