/*
 * Polls the visible instruction sheet and answers it as a user would. Each Look records the label
 * texts and the picture, then searches for the wanted text, and only without a match presses
 * anything. LookFor and LookUntil repeat it with a short qWait between looks, which runs the event
 * loop so that the sheet can change.
 */
#include "Support/InstructionSheetUser.h"

#include "Core/ResourcePaths.h"
#include "Gui/InstructionSheet.h"
#include "Support/VisibleSheet.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace QuillonTest {

InstructionSheetUser::InstructionSheetUser(
    QWidget& window, QStringList buttonRequests, Press press, QStringList pictures)
    : mWindow(window)
    , mRequests(std::move(buttonRequests))
    , mPress(std::move(press))
    , mPictures(std::move(pictures))
{
}

InstructionSheet* InstructionSheetUser::Sheet() const
{
    return VisibleSheet<InstructionSheet>(mWindow);
}

QPushButton* InstructionSheetUser::Button(const QString& text) const
{
    InstructionSheet* sheet = Sheet();
    if (!sheet)
        return nullptr;
    for (auto* button : sheet->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

// An empty text never matches, so Look() without an argument goes on to the presses and returns
// false.
bool InstructionSheetUser::Look(const QString& text)
{
    InstructionSheet* sheet = Sheet();
    if (!sheet)
        return false;
    const QList<QLabel*> labels = sheet->findChildren<QLabel*>();
    for (auto* label : labels) {
        if (!label->text().isEmpty() && !mTexts.contains(label->text()))
            mTexts.append(label->text());
    }
    NotePicture();
    for (auto* label : labels) {
        if (!text.isEmpty() && label->text().contains(text))
            return true;
    }
    // Asked for the button, the user presses it once (the hands may have been quicker).
    for (auto* label : labels) {
        const QString help = label->text();
        for (const QString& request : mRequests) {
            // The help text is marked before the call, so one that contains two of the requests
            // still gets a single press.
            if (mPress && help.contains(request) && !mPressedFor.contains(help)) {
                mPressedFor.insert(help);
                mPress();
            }
        }
    }
    if (QPushButton* next = Button(QStringLiteral("Continue")))
        QTest::mouseClick(next, Qt::LeftButton);
    return false;
}

bool InstructionSheetUser::LookFor(const QString& text, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!Look(text)) {
        // Checked after a look, so even a limit of 0 allows one.
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool InstructionSheetUser::LookUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        Look();
        QTest::qWait(10);
    }
    return true;
}

void InstructionSheetUser::NotePicture()
{
    // Look calls this only once it has found a sheet, so the pointer is not checked here.
    InstructionSheet* sheet = Sheet();
    for (auto* label : sheet->findChildren<QLabel*>()) {
        // The cache key identifies the pixmap's content, so a picture that stays up is compared
        // once, not at every look.
        if (label->pixmap().isNull() || mSeenPixmaps.contains(label->pixmap().cacheKey()))
            continue;
        mSeenPixmaps.insert(label->pixmap().cacheKey());
        const QImage shown = label->pixmap().toImage();
        for (const QString& name : mPictures) {
            // Matches only if the sheet scaled the file the same way: 400x300 in a 200x200 label
            // gives 200x150.
            const QPixmap picture
                = QPixmap(ImagePath(name))
                      .scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (shown == picture.toImage())
                mPicture = name;
        }
    }
}

const QStringList& InstructionSheetUser::Texts() const
{
    return mTexts;
}

QString InstructionSheetUser::Picture() const
{
    return mPicture;
}

} // namespace QuillonTest
