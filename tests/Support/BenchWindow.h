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
// runs 100 times faster while it is there.
class BenchWindow : public QWidget
{
public:
    BenchWindow();
    ~BenchWindow() override;

    // A new run, whose log and outcome are the harness's.
    void Start(std::shared_ptr<TestSuite> xSuite);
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
    RunnerHarness mHarness { this };
};

} // namespace QuillonTest
