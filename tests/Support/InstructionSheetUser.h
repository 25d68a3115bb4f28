#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class InstructionSheet;
class QPushButton;
class QWidget;

namespace QuillonTest {

// A user at the instruction sheet that a handheld family's test shows over the window. Each
// look presses Continue when the sheet offers it and, once for every help text that asks for
// the instrument's button (a text containing one of the requests), presses the button through
// the given call; it notes every help text shown and which of the named pictures was shown
// last.
class InstructionSheetUser
{
public:
    using Press = std::function<void()>;

    InstructionSheetUser(QWidget& window, QStringList buttonRequests = {}, Press press = {},
        QStringList pictures = {});

    // The sheet shown over the window; null while none is visible.
    InstructionSheet* Sheet() const;
    // The sheet's button with that text, while it is visible and enabled.
    QPushButton* Button(const QString& text) const;
    // One look. When the sheet shows a help text containing text, it does nothing and returns
    // true; otherwise it presses what the sheet asks for.
    bool Look(const QString& text = QString());
    // Looks every few milliseconds until the sheet shows a help text containing text, or the
    // real time (milliseconds) is over; the look that finds it presses nothing.
    bool LookFor(const QString& text, int milliseconds);
    // Looks every few milliseconds until done holds or the real time is over.
    bool LookUntil(const std::function<bool()>& done, int milliseconds);

    const QStringList& Texts() const;
    QString Picture() const;

private:
    void NotePicture();

    QWidget& mWindow;
    QStringList mRequests;
    Press mPress;
    QStringList mPictures;
    QSet<QString> mPressedFor;
    QSet<qint64> mSeenPixmaps;
    QStringList mTexts;
    QString mPicture;
};

} // namespace QuillonTest
