#pragma once

#include <QDialog>

#include <memory>

class QPrintDialog;
class QPrinter;
class QPushButton;
class QStackedWidget;
class TimedBar;

// The sheet that gets the test chart into the Strel: its first page prints the chart on a
// printer of the user's choice or skips printing, its second asks the user to insert the chart
// while a bar runs for a minute. It tells what happens through StateChange.
class StrelPrintDialog : public QDialog
{
    Q_OBJECT

public:
    // The states StateChange reports; the dialog's result (0 closed, 1 accepted) besides.
    static constexpr int cInsertPageShown = 101;
    static constexpr int cProgressStep = 102;
    static constexpr int cTimeout = 99;
    // Seconds the insert page waits for the chart.
    static constexpr int cInsertSeconds = 60;

    explicit StrelPrintDialog(QWidget* parent);
    // The print dialog goes before the printer it works on.
    ~StrelPrintDialog() override;

Q_SIGNALS:
    void StateChange(int state);

public Q_SLOTS:
    void PrintButton_clicked();
    void SkipButton_clicked();
    void PrinterFinished(int result);
    void StackChanged(int current);
    void Finished(int result);

private:
    QWidget* setupPrintWidget();
    QWidget* setupWait4InsertChartWidget();
    void SecondPassed(int seconds);
    void ShowPrintFailure(const QString& text);

    QStackedWidget* mStack;
    QPushButton* mPrintButton = nullptr;
    QPushButton* mSkipButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    TimedBar* mProgressBar = nullptr;
    QPrintDialog* mPrintDialog = nullptr;
    std::unique_ptr<QPrinter> mPrinter;
};
