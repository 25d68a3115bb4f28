#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TimedBar;

// The instruction sheet of the Orvo and Travo tests: a picture of what to do, a help text, a
// bar that fills during a time-out, Abort and an optional Continue.
class NyvelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NyvelDialog(QWidget* parent);

    // Posted to the parent besides the main window's stop request: the continue notice.
    static constexpr int ContinueNoticeEvent = 1006;

    // What Event reports.
    static constexpr int AbortedEvent = 0;
    static constexpr int ContinueEvent = 1;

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

private Q_SLOTS:
    void Rejected();
    void Continue();

private:
    void PostToParent(int type);

    QLabel* mHelpText;
    QLabel* mPicture;
    TimedBar* mProgressBar;
    QPushButton* mAbortButton;
    QPushButton* mContinueButton;
};
