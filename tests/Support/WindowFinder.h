#pragma once

#include <QString>

class QAction;
class QFileDialog;
class QPushButton;
class QWidget;

namespace QuillonTest {

// Finds what a window offers and shows, as a user would find it.
class WindowFinder
{
public:
    // The window's action with this text (with its '&'); nullptr when there is none.
    static QAction* Action(const QWidget& window, const QString& text);
    // The window's push button with this text; nullptr when there is none.
    static QPushButton* Button(const QWidget& window, const QString& text);
    // The file dialog the window shows, waited for (5 seconds at most); nullptr when none shows.
    static QFileDialog* WaitForFileDialog(const QWidget& window);
    // Clicks Continue on the emission sheet once one shows, as the user who has put the
    // instrument on the screen does; false when none shows within the real time.
    static bool ClickEmissionContinue(int realTimeoutMs);
};

} // namespace QuillonTest
