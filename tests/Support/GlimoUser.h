#pragma once

#include <QString>

namespace QuillonTest {

// The user's part of a Glimo run, which has no button to press: answers the screen question,
// confirms the surface box of a version 1 and continues the emission sheet once it shows.
class GlimoUser
{
public:
    static constexpr int DefaultTimeout = 20000;

    // False when a box or the sheet did not show within the time (real milliseconds).
    static bool PlaceOnScreen(const QString& screen = QStringLiteral("LCD"),
        bool surfaceBox = false, int timeoutMs = DefaultTimeout);
    // Clicks the button of the box with that text once it shows, until the box is gone.
    static bool Answer(const QString& text, const QString& button, int timeoutMs = DefaultTimeout);
    // Clicks Continue on the visible emission sheet once it shows.
    static bool ClickContinue(int timeoutMs = DefaultTimeout);
};

} // namespace QuillonTest
