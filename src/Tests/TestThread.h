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
struct InstrumentFamily;

// The worker that runs one suite on its own thread and reports through queued signals.
class TestThread : public QObject
{
    Q_OBJECT

public:
    explicit TestThread(QWidget* xUiParent);
    ~TestThread() override;

    QString GetTestTitle() const;
    // Where a run is started, before its start slot is queued: forgets a stop requested
    // before. A stop from then on ends the run with ABORT, also one that comes before its
    // first step. A new worker starts without a stop request.
    void BeginRun();

signals:
    void progressOverallValue(int xValue);
    void progressOverallMaximum(int xMaximum);
    void progressSingleValue(int xValue);
    void progressSingleMaximum(int xMaximum);
    void suiteName(QString xUser, QString xDeveloper);
    void singleStepName(QString xName);
    void log(QString xUser, QString xDeveloper);
    void logTitle(QString xTitle);
    void finished(Quillon::TestExitStatus xStatus, QString xTestTitle);

public slots:
    // The stop request; runs on the GUI thread (direct connection from the main window).
    void Abort();

    // Start slots, one per instrument family, invoked queued: each runs the family's
    // suite for the instrument at xPath (the first one connected when xPath is empty), or the
    // missing-device report when that instrument is not connected; they return when the run
    // is over.
    void StartTestOrvo(QString xPath);
    void StartTestOrvo3(QString xPath);
    void StartTestTravo(QString xPath);
    void StartTestTravo3(QString xPath);
    void StartTestStrel(QString xPath);
    void StartTestDablo(QString xPath);
    void StartTestGlimo2(QString xPath);
    // Service functions: the emergency restore runs only for a connected Orvo at xPath.
    void StartEmergencyRestoreOrvo(QString xPath);
    // The white transfer and the lamp test run for the table or Orvo at xPath without
    // checking that it is connected.
    void StartTravoWhiteTransfer(QString xPath);
    void StartOrvoLongTermLampTest(QString xPath);

protected:
    // For the start slots: makes xSuite the suite of this run and runs it.
    void RunSuite(std::shared_ptr<TestSuite> xSuite);

private:
    static void InitializeSDKs();
    static void CleanupSDKs();
    void StartTest(const QString& xPath, const InstrumentFamily& xFamily);

    void run();
    void RunSingleTest();
    void EvaluateStepResult(std::shared_ptr<SingleTest> xTest);
    bool AskForRetry();
    void FinishTests(Quillon::TestExitStatus xStatus, const QString& xMessage);
    // Lowers the test's aborting flag unless a stop is requested; false when one is.
    bool PrepareStep(SingleTest& xTest);

    QWidget* mUiParent;
    std::shared_ptr<TestSuite> mSuite;
    std::shared_ptr<SingleTest> mCurrentTest;
    QMutex mMutex;
    std::atomic_bool mAbortRequested { false };
};
