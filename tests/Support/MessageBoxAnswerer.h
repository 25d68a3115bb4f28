#pragma once

#include <QMessageBox>
#include <QString>

namespace QuillonTest {

// Answers message boxes on the GUI thread as a user would: waits until one shows, then clicks
// one of its buttons with the mouse.
class MessageBoxAnswerer
{
public:
    static constexpr int DefaultTimeout = 5000;

    // The first visible message box, or nullptr when none shows within timeoutMs (real time).
    static QMessageBox* WaitForBox(int timeoutMs = DefaultTimeout);
    // Clicks the button with that text; false when no box or no such button showed.
    static bool Click(const QString& buttonText, int timeoutMs = DefaultTimeout);
    static bool Click(QMessageBox::StandardButton button, int timeoutMs = DefaultTimeout);
    // Closes every box still shown and deletes it at once, so that a test that failed does not
    // leave a worker blocked on its answer.
    static void CloseAll();
    // The texts of the box's buttons, in the order they are laid out.
    static QStringList ButtonTexts(const QMessageBox& box);
};

} // namespace QuillonTest
