#include "Support/ScriptedTest.h"

#include "Utilities/System/Timing.h"

#include <QMutexLocker>

using Korvel::Utilities::Time::Timing;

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
        const bool aborted = test.WaitForAbort(xClockMs);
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

void ScriptedTest::Abort()
{
    QMutexLocker lock(&mWaitMutex);
    SingleTest::Abort();
    mWake.wakeAll();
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
}

bool ScriptedTest::WaitForAbort(unsigned long xClockMs)
{
    QMutexLocker lock(&mWaitMutex);
    mWaiting.release();
    const auto start = Timing::NowMicroseconds();
    while (!IsAborting()) {
        const auto left = static_cast<std::int64_t>(xClockMs) - Timing::MillisecondsSince(start);
        if (left <= 0)
            return false;
        Timing::Wait(mWake, mWaitMutex, static_cast<unsigned long>(left));
    }
    return true;
}

} // namespace QuillonTest
