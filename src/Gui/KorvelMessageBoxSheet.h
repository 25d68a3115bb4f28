#pragma once

#include <QMessageBox>
#include <QObject>
#include <functional>

class QAbstractButton;
class QSemaphore;
class KorvelMessageBox;

// Shows a message box on the GUI thread for code on a worker thread and hands back the answer;
// the semaphore is released once the box is gone.
class KorvelMessageBoxSheet : public QObject
{
    Q_OBJECT

public:
    explicit KorvelMessageBoxSheet(QSemaphore* done);
    ~KorvelMessageBoxSheet() override;

    void Show();
    int GetAnswer() const;

    using ShowCall = std::function<void(KorvelMessageBoxSheet& sheet, QWidget* parent)>;
    // Worker thread only: creates a sheet on the GUI thread and there calls show, which calls one
    // of the show functions with the given parent, the window active at that moment; blocks
    // until the box is gone and returns the answer. The parent is looked up on the GUI thread,
    // so a window that went meanwhile is never taken. A show call that opens no box (its asker
    // has stopped) answers 0 at once.
    static int Ask(const ShowCall& show);
    // GUI thread: closes every box a sheet shows, unanswered, so that each asker goes on with
    // the answer 0 at once, whether its box has a parent or none.
    static void CloseAll();

public slots:
    void ShowOk(QWidget* parent, const QString& title, const QString& text);
    void Show(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    void ShowQuestion(QWidget* parent, const QString& title, const QString& text,
        const QString& xYesButton, const QString& xNoButton);

private slots:
    void Finished(QAbstractButton* button);
    void MsgBoxDestroyed(QObject* dlg);

private:
    void CloseUnanswered();

    QSemaphore* mDone;
    KorvelMessageBox* mBox = nullptr;
    int mAnswer = 0;
};
