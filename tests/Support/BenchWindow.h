#pragma once

#include "Support/RunnerHarness.h"

#include <QString>
#include <QWidget>
#include <memory>

class QEvent;
class TestSuite;

namespace QuillonTest {

// Stands in for the main window over a simulated bench: it parents the tests' sheets, turns
// their stop request into the runner's Abort, and runs suites on a runner of its own. The clock
// runs 100 times faster while it is there. Its runner is the framework's run loop unless a test
// of the program's runner asks for the worker with the start slots (WorkerOf<TestThread>).
class BenchWindow : public QWidget
{
public:
    template <class Runner = SuiteRunner>
    explicit BenchWindow(RunnerHarness::WorkerOf<Runner> xWorker = {})
        : mHarness(this, xWorker)
    {
        Show();
    }
    ~BenchWindow() override;

    // A new run, whose log and outcome are the harness's.
    void Start(std::shared_ptr<TestSuite> xSuite);
    // A new run through a start slot of the worker, as the main window starts one.
    template <class Runner> void StartSlot(void (Runner::*xSlot)(QString), const QString& xPath)
    {
        Forget();
        mHarness.StartSlot(xSlot, xPath);
    }
    // At most a minute of real time, then the developer log is printed.
    bool WaitFinished();
    RunnerHarness& Harness();

    // The first line of the log entry of the step with that title; empty when there is none.
    static QString Entry(const QString& xLog, const QString& xTitle);
    QString UserEntry(const QString& xTitle) const;
    QString DeveloperEntry(const QString& xTitle) const;

protected:
    bool event(QEvent* xEvent) override;

private:
    void Show();
    // Forgets the log and outcome of the run before.
    void Forget();

    RunnerHarness mHarness;
};

} // namespace QuillonTest
