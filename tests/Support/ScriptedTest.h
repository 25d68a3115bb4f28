#pragma once

#include "Tests/SingleTest.h"

#include <QSemaphore>
#include <atomic>
#include <functional>
#include <vector>

namespace QuillonTest {

// A test whose steps are given by the test code: the smallest world for the runner.
class ScriptedTest : public SingleTest
{
    Q_OBJECT

public:
    using Script = std::function<bool(ScriptedTest&)>;

    ScriptedTest(const QString& xName, TestSuite* xSuite, bool xAllowsRetry = false);

    // Steps that write "title: Successful" or "title: Fail" and return that verdict.
    static Script Passing(const QString& xTitle);
    static Script Failing(const QString& xTitle);
    // A step that waits on the test's wait (clock time) until the test is aborted; it fails.
    static Script WaitingForAbort(const QString& xTitle, unsigned long xClockMs);

    ScriptedTest& Then(const Script& xStep);
    // Run on the worker thread in CreateTests, Setup and TearDown, for instance to throw, to
    // block or to stop the run.
    std::function<void(ScriptedTest&)> onCreate;
    std::function<void(ScriptedTest&)> onSetup;
    std::function<void(ScriptedTest&)> onTearDown;
    QString failTip;

    // Blocks the caller until the test waits in a WaitingForAbort step.
    bool WaitUntilWaiting(int xRealTimeoutMs);

    std::atomic_int createCalls { 0 };
    std::atomic_int setupCalls { 0 };
    std::atomic_int tearDownCalls { 0 };

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;
    void Setup() override;
    void TearDown() override;

private:
    bool mAllowsRetry;
    std::vector<Script> mScripts;
    QSemaphore mWaiting;
};

} // namespace QuillonTest
