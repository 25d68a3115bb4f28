#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TimedBar;

// The instruction sheet that a handheld family's test shows while it waits for the user: a
// picture of what to do, a help text, a bar that fills during a time-out, Abort, and Continue
// and Skip buttons that a test shows when it needs them. Each button posts its notice to the
// parent (the main window) and reports itself through Event; Abort's notice is the stop
// request. The families' sheets give the button texts in their own words.
class InstructionSheet : public QDialog
{
    Q_OBJECT

public:
    // What Event reports.
    static constexpr int AbortedEvent = 0;
    static constexpr int ContinueEvent = 1;
    static constexpr int SkipEvent = 2;
    // Posted to the parent besides the main window's stop request.
    static constexpr int ContinueNoticeEvent = 1006;
    static constexpr int SkipNoticeEvent = 1007;

Q_SIGNALS:
    void Event(int xEvent);

public Q_SLOTS:
    void SetWindowTitle(QString xTitle);
    void SetHelpText(QString xText);
    void SetHelpImage(QString xImageName);
    void SetEnableContinueButton(bool xEnable);
    void SetVisibleContinueButton(bool xVisible);
    void SetProgressMaxValue(int xMax);
    int GetProgressMaxValue();
    void StartProgressTimer();
    void StopProgressTimer();

protected:
    // Without a Skip text the sheet has no Skip button.
    InstructionSheet(QWidget* parent, const QString& abortText, const QString& continueText,
        const QString& skipText = QString());

    // Shown and then enabled or disabled; without a Skip button nothing happens.
    void EnableSkipButton(bool xEnable);
    void ShowSkipButton(bool xVisible);

private Q_SLOTS:
    void Rejected();
    void Continue();
    void Skipped();

private:
    void PostToParent(int type);

    QLabel* mHelpText;
    QLabel* mPicture;
    TimedBar* mProgressBar;
    QPushButton* mAbortButton;
    QPushButton* mContinueButton;
    QPushButton* mSkipButton = nullptr;
};
