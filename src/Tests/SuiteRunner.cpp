/*
 * Takes one suite from set-up to tear-down and reports it through signals. RunSuite stores the
 * suite and enters run, which hands each test to RunSingleTest. A failed step travels as an
 * exception: EvaluateStepResult throws, RunSingleTest tears down and asks about a repeat, and what
 * it rethrows ends the run in run's handlers. Abort comes from another thread, so the mutex guards
 * replacing the suite and the current test, while the atomic stop flag is also read without it.
 * Each way through run ends in FinishTests.
 */
#include "Tests/SuiteRunner.h"

#include "Gui/KorvelMessageBoxSheet.h"
#include "Tests/CheckerException.h"
#include "Tests/SingleTest.h"
#include "Tests/TestSuite.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMutexLocker>
#include <exception>

Q_LOGGING_CATEGORY(lcRunner, "quillon.runner")

// The texts are translated in the runner's context, where the program has
// always shown them.
namespace {

// A test's name as the header of its attempt in one log channel.
QString TestHeader(const QString& xName)
{
    // An unnamed test gives an empty header, not two blank lines.
    return xName.isEmpty() ? QString() : QLatin1Char('\n') + xName + QLatin1Char('\n');
}

QString TipParagraph(const QString& xTip)
{
    return QCoreApplication::translate(
        "TestThread", "Tip:\n%1", "Dialog message. Eg: 'Tip: put instrument on white tile'")
        .arg(xTip);
}

} // namespace

SuiteRunner::SuiteRunner(QWidget* xUiParent)
    : mUiParent(xUiParent)
{
}

SuiteRunner::~SuiteRunner() = default;

void SuiteRunner::BeginRun()
{
    QMutexLocker lock(&mMutex);
    mAbortRequested = false;
}

void SuiteRunner::ReleaseSuite()
{
    // Under the lock, Abort finds either a live test or none.
    QMutexLocker lock(&mMutex);
    mCurrentTest.reset();
    mSuite.reset();
}

QString SuiteRunner::GetTestTitle() const
{
    return mSuite ? mSuite->GetUserName()
                  : QCoreApplication::translate("TestThread", "Unknown Test");
}

void SuiteRunner::Abort()
{
    QMutexLocker lock(&mMutex);
    // Set even when no test is current yet; run and PrepareStep read the flag later.
    mAbortRequested = true;
    if (mCurrentTest)
        mCurrentTest->Abort();
}

void SuiteRunner::RunSuite(std::shared_ptr<TestSuite> xSuite)
{
    {
        // The lock must end before run, which takes the same non-recursive mutex again and would
        // otherwise deadlock.
        QMutexLocker lock(&mMutex);
        mSuite = std::move(xSuite);
    }
    run();
}

void SuiteRunner::run()
{
    if (!mSuite) {
        FinishTests(Quillon::TestFail, QString());
        return;
    }
    Q_EMIT suiteName(mSuite->GetUserName(), mSuite->GetDeveloperName());
    try {
        mSuite->SetupSuite();
        Q_EMIT progressOverallMaximum(mSuite->NumberOfTests());
        // The stop is checked before each test. With three tests the overall value goes 0, 1, 2
        // and does not reach the maximum here.
        for (int i = 0; i < mSuite->NumberOfTests() && !mAbortRequested; ++i) {
            {
                QMutexLocker lock(&mMutex);
                mCurrentTest = mSuite->GetTest(i);
            }
            // Outside the lock: creating the steps may ask the SDK, and Stop takes
            // the lock.
            mCurrentTest->CreateTests();
            // Asked again, so that a count changed by CreateTests arrives before the new value.
            Q_EMIT progressOverallMaximum(mSuite->NumberOfTests());
            Q_EMIT progressOverallValue(i);
            RunSingleTest();
        }
    } catch (const std::exception& e) {
        // After a stop, an exception counts as its consequence: the verdict is ABORT and the
        // message is dropped.
        if (mAbortRequested)
            FinishTests(Quillon::TestAbort, QString());
        else
            FinishTests(Quillon::TestFail, QString::fromUtf8(e.what()));
        return;
    } catch (...) {
        FinishTests(mAbortRequested ? Quillon::TestAbort : Quillon::TestFail, QString());
        return;
    }
    // A stop between steps leaves the loops without an exception, so the flag decides here too.
    FinishTests(mAbortRequested ? Quillon::TestAbort : Quillon::TestPass, QString());
}

void SuiteRunner::RunSingleTest()
{
    // This reference keeps the same test alive through all its attempts.
    const std::shared_ptr<SingleTest> test = mCurrentTest;
    const int steps = test->NumberOfSteps();
    // A test without steps gets no header and no Setup, but is still torn down.
    if (steps < 1) {
        test->TearDown();
        return;
    }
    Q_EMIT progressSingleMaximum(steps);
    Q_EMIT singleStepName(test->GetUserName());
    // Each pass is one attempt. It ends by returning, by throwing the failure on to run, or by
    // continuing with a repeat.
    for (;;) {
        try {
            Q_EMIT log(TestHeader(test->GetUserName()), TestHeader(test->GetDeveloperName()));
            Q_EMIT progressSingleValue(0);
            // Drops a tip left by an earlier attempt, which would otherwise be shown with a new
            // failure.
            test->SetCustomFailTip(QString());
            test->Setup();
            // A stop makes PrepareStep return false, which leads to the normal tear-down below
            // without a question.
            for (int s = 0; s < test->NumberOfSteps() && PrepareStep(*test); ++s) {
                Q_EMIT progressSingleValue(s);
                test->RunStep(s);
                EvaluateStepResult(test);
            }
        } catch (...) {
            // One tear-down per attempt; one that fails does not keep the question
            // away.
            try {
                test->TearDown();
            } catch (...) {
                qCWarning(lcRunner) << "the tear-down of" << test->GetDeveloperName() << "failed";
            }
            // The inner handler has been left by now, so this rethrows the attempt's own failure,
            // not one from the tear-down.
            if (!AskForRetry())
                throw;
            // A stop may come while the question is open. Returning normally is enough, as run
            // then sees the flag and reports ABORT.
            if (mAbortRequested)
                return;
            test->SetRetry();
            Q_EMIT log(
                QLatin1Char('\n') + QCoreApplication::translate("TestThread", "Repeating test..."),
                QStringLiteral("\nRepeating test %1...").arg(test->GetRetry() + 1));
            continue;
        }
        // Outside the try block, so a failure here goes straight to run, with no second tear-down
        // and no question.
        test->TearDown();
        return;
    }
}

bool SuiteRunner::PrepareStep(SingleTest& xTest)
{
    // Check and clear are one locked step. If Abort could come between them, ClearAborting would
    // wipe out the abort just set on the test.
    QMutexLocker lock(&mMutex);
    if (mAbortRequested)
        return false;
    // A skipped step leaves the flag alone, as it runs nothing.
    if (!xTest.IsSkipping())
        xTest.ClearAborting();
    return true;
}

void SuiteRunner::EvaluateStepResult(std::shared_ptr<SingleTest> xTest)
{
    QString user;
    QString developer;
    const bool ok = xTest->GetLastTestResult(user, developer);
    // A test that is aborting did not fail by itself, so the user gets no tip.
    if (!ok && !xTest->IsAborting()) {
        const QString tip = xTest->FailTip();
        if (!tip.isEmpty()) {
            user += QLatin1String("\n\n") + TipParagraph(tip);
            if (!user.endsWith(QLatin1Char('\n')))
                user += QLatin1Char('\n');
        }
    }
    // Logged before the throw, so the step's result is out before the question appears. The
    // exception itself carries no text.
    Q_EMIT log(user, developer);
    if (!ok)
        throw CheckerException("");
}

bool SuiteRunner::AskForRetry()
{
    if (!mCurrentTest->AllowsRetry() || mAbortRequested)
        return false;
    QString text = QCoreApplication::translate("TestThread", "Do you want to repeat this test?");
    const QString tip = mCurrentTest->FailTip();
    if (!tip.isEmpty())
        text += QLatin1String("\n\n") + TipParagraph(tip);
    const QString title = QCoreApplication::translate("TestThread", "Test failed");
    // The question opens on the GUI thread, where a stop closes the boxes shown: after a stop
    // it opens none.
    const int answer = KorvelMessageBoxSheet::Ask([&](KorvelMessageBoxSheet& sheet,
                                                      QWidget* parent) {
        if (!mAbortRequested)
            sheet.Show(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    });
    return answer == QMessageBox::Yes;
}

void SuiteRunner::FinishTests(Quillon::TestExitStatus xStatus, const QString& xMessage)
{
    QString user = QStringLiteral("\n*** ");
    QString developer = user;
    switch (xStatus) {
    case Quillon::TestPass:
        user += QCoreApplication::translate("TestThread", "PASS");
        developer += QLatin1String("PASS");
        break;
    case Quillon::TestFail:
        user += QCoreApplication::translate("TestThread", "FAIL");
        // Only the developer sees the message: "no device" gives FAILED with 'no device', an empty
        // one plain FAIL.
        developer += xMessage.isEmpty()
            ? QStringLiteral("FAIL")
            : QLatin1String("FAILED with '") + xMessage + QLatin1Char('\'');
        break;
    case Quillon::TestAbort:
        user += QCoreApplication::translate("TestThread", "ABORT");
        developer += QLatin1String("ABORT");
        break;
    }
    user += QLatin1String(" ***\n");
    developer += QLatin1String(" ***\n");
    if (mSuite && !mSuite->GetDeviceData().isEmpty())
        developer += QLatin1Char('\n') + mSuite->GetDeviceData().join(QLatin1String("\n\n"));
    Q_EMIT log(user, developer);
    if (mSuite) {
        // The serial number is read before the suite is torn down.
        const QString serial = mSuite->GetSerial();
        Q_EMIT logTitle(serial.isEmpty() ? mSuite->GetDeviceTypeName()
                                         : mSuite->GetDeviceTypeName() + QLatin1Char(' ') + serial);
        try {
            mSuite->TearDownSuite();
        } catch (...) {
            // A suite that cannot release its instrument does not change the outcome.
        }
    }
    // Emitted last, after the tear-down. The title still comes from mSuite, which stays set until
    // ReleaseSuite.
    Q_EMIT finished(xStatus, GetTestTitle());
}
