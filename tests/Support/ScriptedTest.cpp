/*
 * Turns callables given by the test code into the steps of a test. Then stores them in call order,
 * and CreateTests adds them as steps once onCreate has run. A semaphore lets another thread learn
 * that a waiting step has been reached.
 */
#include "Support/ScriptedTest.h"

#include "Tests/TestWait.h"

namespace QuillonTest {

ScriptedTest::ScriptedTest(const QString& xName, TestSuite* xSuite, bool xAllowsRetry)
    : SingleTest(xName, xName, xSuite)
    , mAllowsRetry(xAllowsRetry)
{
}

ScriptedTest::Script ScriptedTest::Passing(const QString& xTitle)
{
    return [xTitle](ScriptedTest& test) {
        test.SetTitleString(xTitle, xTitle);
        test.AppendStepResult(true);
        return true;
    };
}

ScriptedTest::Script ScriptedTest::Failing(const QString& xTitle)
{
    return [xTitle](ScriptedTest& test) {
        test.SetTitleString(xTitle, xTitle);
        test.AppendStepResult(false);
        return false;
    };
}

ScriptedTest::Script ScriptedTest::WaitingForAbort(const QString& xTitle, unsigned long xClockMs)
{
    return [xTitle, xClockMs](ScriptedTest& test) {
        test.SetTitleString(xTitle, xTitle);
        // Released just before the wait, so WaitUntilWaiting may return slightly before WaitFor is
        // entered; each successful call there uses up one release.
        test.mWaiting.release();
        // The condition never holds, so the wait cannot succeed; an outcome other than Stopped is
        // written as timed out.
        const bool aborted = test.Wait()->WaitFor([](TestWait::State&) { return false; },
                                 static_cast<long>(xClockMs))
            == TestWait::Outcome::Stopped;
        test.AppendStepString(
            aborted ? QStringLiteral(" stopped") : QStringLiteral(" timed out"), QString());
        test.AppendStepResult(false);
        return false;
    };
}

ScriptedTest& ScriptedTest::Then(const Script& xStep)
{
    mScripts.push_back(xStep);
    return *this;
}

bool ScriptedTest::WaitUntilWaiting(int xRealTimeoutMs)
{
    return mWaiting.tryAcquire(1, xRealTimeoutMs);
}

bool ScriptedTest::AllowsRetry() const
{
    return mAllowsRetry;
}

QString ScriptedTest::FailTip() const
{
    return CustomFailTip().isEmpty() ? failTip : CustomFailTip();
}

void ScriptedTest::CreateTests()
{
    ++createCalls;
    if (onCreate)
        onCreate(*this);
    // Steps that onCreate adds come before these; mScripts is kept, so another CreateTests call
    // adds the same scripts again.
    for (const Script& script : mScripts)
        AddStep([this, script] { return script(*this); });
}

void ScriptedTest::Setup()
{
    ++setupCalls;
    if (onSetup)
        onSetup(*this);
}

void ScriptedTest::TearDown()
{
    ++tearDownCalls;
    if (onTearDown)
        onTearDown(*this);
}

} // namespace QuillonTest
