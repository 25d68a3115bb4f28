#pragma once

#include "Tests/TestExitStatus.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QWidget;
class SingleTest;
class TestSuite;

// The run loop that runs one suite on the worker's thread and reports through
// queued signals: its tests' steps, the question to repeat a failed test, the
// verdict and a stop. It knows no family; the runner's start slots choose the
// suite.
class SuiteRunner : public QObject
{
    Q_OBJECT

public:
    explicit SuiteRunner(QWidget* xUiParent);
    ~SuiteRunner() override;

    QString GetTestTitle() const;
    // Where a run is started, before its start slot is queued: forgets a stop
    // requested before. A stop from then on ends the run with ABORT, also one
    // that comes before its first step. A new worker starts without a stop
    // request.
    void BeginRun();

Q_SIGNALS:
    void progressOverallValue(int xValue);
    void progressOverallMaximum(int xMaximum);
    void progressSingleValue(int xValue);
    void progressSingleMaximum(int xMaximum);
    void suiteName(QString xUser, QString xDeveloper);
    void singleStepName(QString xName);
    void log(QString xUser, QString xDeveloper);
    void logTitle(QString xTitle);
    void finished(Quillon::TestExitStatus xStatus, QString xTestTitle);

public Q_SLOTS:
    // The stop request; runs on the GUI thread (direct connection from the main
    // window).
    void Abort();

protected:
    // For the start slots: makes xSuite the suite of this run and runs it.
    void RunSuite(std::shared_ptr<TestSuite> xSuite);
    // Lets the suite and its current test go, so that they release their
    // instruments.
    void ReleaseSuite();
    QWidget* UiParent() const { return mUiParent; }

private:
    void run();
    void RunSingleTest();
    void EvaluateStepResult(std::shared_ptr<SingleTest> xTest);
    bool AskForRetry();
    void FinishTests(Quillon::TestExitStatus xStatus, const QString& xMessage);
    // Lowers the test's aborting flag unless a stop is requested; false when one
    // is.
    bool PrepareStep(SingleTest& xTest);

    QWidget* mUiParent;
    std::shared_ptr<TestSuite> mSuite;
    std::shared_ptr<SingleTest> mCurrentTest;
    QMutex mMutex;
    std::atomic_bool mAbortRequested { false };
};
