#include "Support/GlimoUser.h"

#include "Support/MessageBoxAnswerer.h"
#include "Support/WindowFinder.h"

namespace QuillonTest {

namespace {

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
    return WindowFinder::ClickEmissionContinue(timeoutMs);
}

} // namespace QuillonTest
