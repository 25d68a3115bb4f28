/*
 * Runs scripted suites on a worker thread and checks what comes back: status, user and developer
 * logs, titles and the order of signals. The harness starts a suite and collects the results,
 * scripted steps take the place of instrument work, and the case itself plays the user by
 * answering boxes or calling Abort during the run. Both sides run at the same time, so semaphores,
 * atomics and blocking calls fix the moment of a stop where it matters. Results are compared after
 * WaitFinished has returned.
 */
#include "Gui/KorvelMessageBoxSheet.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/RunnerHarness.h"
#include "Support/ScriptedSuite.h"
#include "Support/ScriptedTest.h"
#include "Tests/CheckerException.h"
#include "Tests/TestExitStatus.h"
#include "Utilities/System/Timing.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

using Korvel::Utilities::Time::Timing;
using QuillonTest::MessageBoxAnswerer;
using QuillonTest::RunnerHarness;
using QuillonTest::ScriptedSuite;
using QuillonTest::ScriptedTest;

using Build = std::function<void(ScriptedSuite&, RunnerHarness&)>;
// Lets QTest store the function in a data column, so each row carries the code that fills its own
// suite.
Q_DECLARE_METATYPE(Build)

namespace {

const QString Tip = QStringLiteral("Put it on the white tile");

// Returns the test it adds, so a case can script its steps and read its call counters after the
// run. Repeating is off by default; a failed step then ends the run without a question.
std::shared_ptr<ScriptedTest> AddTest(
    ScriptedSuite& xSuite, const QString& xName, bool xAllowsRetry = false)
{
    auto test = std::make_shared<ScriptedTest>(xName, &xSuite, xAllowsRetry);
    xSuite.AddTest(test);
    return test;
}

// A step that presses Stop on the GUI thread and then passes.
ScriptedTest::Script PressingStop(RunnerHarness& xHarness, const QString& xTitle)
{
    return [&xHarness, xTitle](ScriptedTest& xTest) {
        // The blocking call holds the worker until Abort has run on the harness's thread, so the
        // stop is in before this step returns. It would deadlock if the step ran on the harness's
        // own thread.
        QMetaObject::invokeMethod(
            &xHarness, [&xHarness] { xHarness.Abort(); }, Qt::BlockingQueuedConnection);
        // The step itself still passes, so the log shows it as successful and the stop takes
        // effect after it.
        return ScriptedTest::Passing(xTitle)(xTest);
    };
}

// A step that fails the first xFailures times it runs.
ScriptedTest::Script FailingTimes(int xFailures)
{
    // The counter is shared, so copies of the returned function go on counting together and a
    // repeated test sees its earlier runs.
    auto runs = std::make_shared<int>(0);
    return [runs, xFailures](ScriptedTest& xTest) {
        // With xFailures = 1 the first run compares 1 > 1 and fails, the second compares 2 > 1 and
        // passes.
        return (++*runs > xFailures ? ScriptedTest::Passing("flaky")
                                    : ScriptedTest::Failing("flaky"))(xTest);
    };
}

} // namespace

class tst_TestThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Timing::SetSpeedFactor(100.0); }
    void runs_data();
    void runs();
    void signalsInOrder();
    void withoutSuite();
    void repeat_data();
    void repeat();
    void abort_data();
    void abort();
    void stopWhileAStepStartsIsSeen();
    void stopBeforeTheFirstStep();
    void stopAfterRepeatIsAnswered();
    void stoppedTestOpensNoMoreBoxes();
    void failingTearDownStillAsks();
    void stopWhileStepsAreCreated();
};

void tst_TestThread::runs_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("developer");
    QTest::addColumn<QString>("title");

    // A suite without tests still reaches a verdict, and that verdict is a pass.
    QTest::newRow("empty suite") << Build([](ScriptedSuite&, RunnerHarness&) {})
                                 << int(Quillon::TestPass) << "\n*** PASS ***\n"
                                 << "\n*** PASS ***\n"
                                 << "Scripted";
    QTest::newRow("two passing tests")
        << Build([](ScriptedSuite& suite, RunnerHarness&) {
               AddTest(suite, "A")->Then(ScriptedTest::Passing("s1"));
               AddTest(suite, "B")->Then(ScriptedTest::Passing("s2"));
           })
        << int(Quillon::TestPass)
        << "\nA\n  s1: Successful\n\nB\n  s2: Successful\n\n*** PASS ***\n"
        << "\nA\n  s1: Successful\n\nB\n  s2: Successful\n\n*** PASS ***\n"
        << "Scripted";
    // The steps named "never" would show up in the logs if the run went past the failure, either
    // within A or on to B. The tip is expected in the user's log only.
    QTest::newRow("failed step ends the run with its tip")
        << Build([](ScriptedSuite& suite, RunnerHarness&) {
               auto a = AddTest(suite, "A");
               a->failTip = Tip;
               a->Then(ScriptedTest::Passing("s1")).Then(ScriptedTest::Failing("s2"));
               a->Then(ScriptedTest::Passing("never"));
               AddTest(suite, "B")->Then(ScriptedTest::Passing("never"));
           })
        << int(Quillon::TestFail)
        << "\nA\n  s1: Successful\n  s2: Fail\n\n\nTip:\n" + Tip + "\n\n*** FAIL ***\n"
        << "\nA\n  s1: Successful\n  s2: Fail\n\n*** FAIL ***\n"
        << "Scripted";
    // The step sets its own tip before it fails, and that text appears in place of failTip.
    QTest::newRow("custom tip replaces the test's tip")
        << Build([](ScriptedSuite& suite, RunnerHarness&) {
               auto a = AddTest(suite, "A");
               a->failTip = Tip;
               a->Then([](ScriptedTest& test) {
                   test.SetCustomFailTip("Clean the lens");
                   return ScriptedTest::Failing("s1")(test);
               });
           })
        << int(Quillon::TestFail) << "\nA\n  s1: Fail\n\n\nTip:\nClean the lens\n\n*** FAIL ***\n"
        << "\nA\n  s1: Fail\n\n*** FAIL ***\n"
        << "Scripted";
    // The heading of A is expected although Setup throws, but none of its steps. The exception's
    // text goes to the developer; the user sees a plain FAIL.
    QTest::newRow("error in Setup") << Build([](ScriptedSuite& suite, RunnerHarness&) {
        auto a = AddTest(suite, "A");
        a->Then(ScriptedTest::Passing("never"));
        a->onSetup = [](ScriptedTest&) { throw CheckerException("no instrument"); };
    }) << int(Quillon::TestFail) << "\nA\n\n*** FAIL ***\n"
                                    << "\nA\n\n*** FAILED with 'no instrument' ***\n"
                                    << "Scripted";
    // The suite fails before its first test begins, so no test heading is logged. A standard
    // exception is reported in the same way as a CheckerException.
    QTest::newRow("error in SetupSuite") << Build([](ScriptedSuite& suite, RunnerHarness&) {
        AddTest(suite, "A")->Then(ScriptedTest::Passing("never"));
        suite.onSetup = [](ScriptedSuite&) { throw std::runtime_error("no SDK"); };
    }) << int(Quillon::TestFail) << "\n*** FAIL ***\n"
                                         << "\n*** FAILED with 'no SDK' ***\n"
                                         << "Scripted";
    // A test without steps leaves no trace in either log, not even its heading.
    QTest::newRow("test without steps is passed over")
        << Build([](ScriptedSuite& suite, RunnerHarness&) {
               AddTest(suite, "Empty");
               AddTest(suite, "B")->Then(ScriptedTest::Passing("s2"));
           })
        << int(Quillon::TestPass) << "\nB\n  s2: Successful\n\n*** PASS ***\n"
        << "\nB\n  s2: Successful\n\n*** PASS ***\n"
        << "Scripted";
    // The suite grows while its only test is running, and the new test must still run. The runner
    // therefore cannot rely on a number of tests taken once at the start.
    QTest::newRow("tests added while running")
        << Build([](ScriptedSuite& suite, RunnerHarness&) {
               auto late = std::make_shared<ScriptedTest>("Late", &suite);
               late->Then(ScriptedTest::Passing("s3"));
               AddTest(suite, "A")->Then([&suite, late](ScriptedTest& test) {
                   suite.AddTest(late);
                   return ScriptedTest::Passing("adds")(test);
               });
           })
        << int(Quillon::TestPass)
        << "\nA\n  adds: Successful\n\nLate\n  s3: Successful\n\n*** PASS ***\n"
        << "\nA\n  adds: Successful\n\nLate\n  s3: Successful\n\n*** PASS ***\n"
        << "Scripted";
    // The serial is appended to the title after a space. The data blocks follow the verdict in the
    // developer's log, each after an empty line, and stay out of the user's log.
    QTest::newRow("serial and device data")
        << Build([](ScriptedSuite& suite, RunnerHarness&) {
               AddTest(suite, "A")->Then([&suite](ScriptedTest& test) {
                   suite.SetSerial("SN 42");
                   suite.AddDeviceData("BLOCK A");
                   suite.AddDeviceData("BLOCK B");
                   return ScriptedTest::Passing("s1")(test);
               });
           })
        << int(Quillon::TestPass) << "\nA\n  s1: Successful\n\n*** PASS ***\n"
        << "\nA\n  s1: Successful\n\n*** PASS ***\n\nBLOCK A\n\nBLOCK B"
        << "Scripted SN 42";
}

void tst_TestThread::runs()
{
    QFETCH(Build, build);
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    build(*suite, harness);
    harness.Start(suite);
    QVERIFY(harness.WaitFinished());
    QTEST(harness.status, "status");
    QTEST(harness.UserLog(), "user");
    QTEST(harness.DeveloperLog(), "developer");
    QTEST(harness.title, "title");
    QCOMPARE(harness.testTitle, suite->GetUserName());
    // Suite set-up and tear-down are counted once for every row, including those where a step
    // fails or a set-up throws.
    QCOMPARE(suite->setupCalls.load(), 1);
    QCOMPARE(suite->tearDownCalls.load(), 1);
}

void tst_TestThread::signalsInOrder()
{
    RunnerHarness harness;
    // The second argument comes back as the log title in the expected events; the first is the
    // suite's name.
    auto suite = std::make_shared<ScriptedSuite>("Orvo suite", "Orvo");
    auto empty = AddTest(*suite, "Empty");
    auto b = AddTest(*suite, "B");
    b->Then(ScriptedTest::Passing("s1")).Then(ScriptedTest::Passing("s2"));
    harness.Start(suite);
    QVERIFY(harness.WaitFinished());
    // The overall values count tests and the single values count steps. The empty test accounts
    // for "overallValue 0" but sends no name and no log entry. The four log events match the
    // heading of B, its two steps and the verdict, and the number after "finished" is the exit
    // status.
    const QStringList expected { "suiteName Orvo suite / Orvo suite", "overallMaximum 2",
        "overallMaximum 2", "overallValue 0", "overallMaximum 2", "overallValue 1",
        "singleMaximum 2", "singleName B", "log", "singleValue 0", "singleValue 0", "log",
        "singleValue 1", "log", "log", "logTitle Orvo", "finished 0" };
    QCOMPARE(harness.events, expected);
    // The steps have to be created before the runner can know that there are none. The empty test
    // then skips its set-up but is still torn down.
    QCOMPARE(empty->createCalls.load(), 1);
    QCOMPARE(empty->setupCalls.load(), 0);
    QCOMPARE(empty->tearDownCalls.load(), 1);
    QCOMPARE(b->setupCalls.load(), 1);
    QCOMPARE(b->tearDownCalls.load(), 1);
}

void tst_TestThread::withoutSuite()
{
    RunnerHarness harness;
    // A null suite must end as a failed run with a log entry and a finished signal, so that the
    // receiver is not left waiting. No suite name or log title is sent.
    harness.Start(nullptr);
    QVERIFY(harness.WaitFinished());
    QCOMPARE(harness.status, int(Quillon::TestFail));
    QCOMPARE(harness.UserLog(), QStringLiteral("\n*** FAIL ***\n"));
    QCOMPARE(harness.testTitle, QStringLiteral("Unknown Test"));
    QCOMPARE(harness.events, QStringList({ "log", "finished 1" }));
}

void tst_TestThread::repeat_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("developer");
    // A repeat runs the test again from its first step, so "first" is logged anew in each attempt.
    const QString failed = "\nA\n  first: Successful\n  flaky: Fail\n";
    const QString passed = "\nA\n  first: Successful\n  flaky: Successful\n";
    const QString b = "\nB\n  after: Successful\n";
    // Attempt 1 fails, Yes is answered, attempt 2 passes and B follows. The number in the log is
    // that of the attempt about to start.
    QTest::newRow("yes") << 1 << QStringList { "Yes" } << int(Quillon::TestPass)
                         << failed + "\nRepeating test 2..." + passed + b + "\n*** PASS ***\n";
    QTest::newRow("yes twice") << 2 << QStringList { "Yes", "Yes" } << int(Quillon::TestPass)
                               << failed + "\nRepeating test 2..." + failed
            + "\nRepeating test 3..." + passed + b + "\n*** PASS ***\n";
    // Declining the repeat makes the failure final, and B does not run.
    QTest::newRow("no") << 1 << QStringList { "No" } << int(Quillon::TestFail)
                        << failed + "\n*** FAIL ***\n";
    QTest::newRow("yes, then no") << 2 << QStringList { "Yes", "No" } << int(Quillon::TestFail)
                                  << failed + "\nRepeating test 2..." + failed + "\n*** FAIL ***\n";
}

// The repeat question is the real box on the GUI thread, answered with the mouse.
void tst_TestThread::repeat()
{
    QFETCH(int, failures);
    QFETCH(QStringList, answers);
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    auto a = AddTest(*suite, "A", true);
    a->failTip = Tip;
    a->Then(ScriptedTest::Passing("first")).Then(FailingTimes(failures));
    AddTest(*suite, "B")->Then(ScriptedTest::Passing("after"));
    harness.Start(suite);
    // The worker waits for each answer, so the boxes must be dealt with before waiting for the end
    // of the run.
    for (const QString& answer : answers) {
        QMessageBox* box = MessageBoxAnswerer::WaitForBox();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Test failed"));
        QCOMPARE(box->informativeText(), "Do you want to repeat this test?\n\nTip:\n" + Tip);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QVERIFY(MessageBoxAnswerer::Click(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No));
        // The pointer turns null when the box is destroyed. Waiting for that keeps the next round
        // from picking up the old box.
        QVERIFY(QTest::qWaitFor([box = QPointer<QMessageBox>(box)] { return box.isNull(); }));
    }
    QVERIFY(harness.WaitFinished());
    QTEST(harness.status, "status");
    QTEST(harness.DeveloperLog(), "developer");
    // Each Yes adds one retry and one more set-up: for "Yes", "No" that makes 1 retry and 2
    // set-ups.
    QCOMPARE(a->GetRetry(), int(answers.count("Yes")));
    QCOMPARE(a->setupCalls.load(), int(answers.count("Yes")) + 1);
    // The user's log announces a repeat without the attempt number, and only if one was accepted.
    QVERIFY(harness.UserLog().contains("\nRepeating test...") == answers.contains("Yes"));
}

void tst_TestThread::abort_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("user");
    // The interrupted step is logged as failed, yet the verdict is ABORT and no tip is given.
    QTest::newRow("during a wait")
        << "wait" << int(Quillon::TestAbort) << "\nA\n  wait stopped: Fail\n\n*** ABORT ***\n";
    QTest::newRow("between steps")
        << "steps" << int(Quillon::TestAbort) << "\nA\n  stop: Successful\n\n*** ABORT ***\n";
    // The stop comes in the last step of A, so what it must prevent is the start of B.
    QTest::newRow("between tests")
        << "tests" << int(Quillon::TestAbort)
        << "\nA\n  s1: Successful\n  stop: Successful\n\n*** ABORT ***\n";
    // A stop pressed before Start does not carry over into the new run, which passes as usual.
    QTest::newRow("before the run is cleared")
        << "before" << int(Quillon::TestPass)
        << "\nA\n  s1: Successful\n\nB\n  s2: Successful\n\n*** PASS ***\n";
}

void tst_TestThread::abort()
{
    QFETCH(QString, when);
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    // Repeating is allowed, so the failed step of the "wait" row would normally bring up the
    // repeat question. Nobody answers one here, and a run that asked would not finish.
    auto a = AddTest(*suite, "A", true);
    a->failTip = Tip;
    if (when == "wait")
        a->Then(ScriptedTest::WaitingForAbort("wait", 10 * 60 * 1000));
    else if (when == "steps")
        a->Then(PressingStop(harness, "stop")).Then(ScriptedTest::Passing("never"));
    else if (when == "tests")
        a->Then(ScriptedTest::Passing("s1")).Then(PressingStop(harness, "stop"));
    else
        a->Then(ScriptedTest::Passing("s1"));
    AddTest(*suite, "B")->Then(ScriptedTest::Passing("s2"));
    if (when == "before")
        harness.Abort();
    harness.Start(suite);
    if (when == "wait") {
        // Abort must land inside the wait. Called earlier, it could stop the run before the step
        // began, and the expected log line would be missing.
        QVERIFY(a->WaitUntilWaiting(5000));
        harness.Abort();
    }
    QVERIFY2(harness.WaitFinished(), "a stop ends the run without a question");
    QTEST(harness.status, "status");
    QTEST(harness.UserLog(), "user");
    // A stopped run still tears down the test and the suite, once each.
    QCOMPARE(a->tearDownCalls.load(), 1);
    QCOMPARE(suite->tearDownCalls.load(), 1);
}

// Stop lands at random points of a run of many short steps; a step that starts after Stop has
// returned must see its test aborting, or a wait in it would not end.
void tst_TestThread::stopWhileAStepStartsIsSeen()
{
    constexpr int Steps = 20000;
    constexpr int Runs = 20;
    for (int run = 0; run < Runs; ++run) {
        RunnerHarness harness;
        auto suite = std::make_shared<ScriptedSuite>();
        auto test = AddTest(*suite, "A");
        std::atomic_int started { 0 };
        std::atomic_bool stopped { false };
        std::atomic_bool lost { false };
        for (int s = 0; s < Steps; ++s) {
            test->Then([&](ScriptedTest& t) {
                ++started;
                // The flag must be read before IsAborting. In the reverse order, Abort could
                // return between the two reads, and a step that had started in time would be
                // reported as a lost stop.
                const bool stopReturned = stopped;
                if (stopReturned && !t.IsAborting())
                    lost = true;
                return true;
            });
        }
        harness.Start(suite);
        // The stop moves from step 500 in the first run to step 8100 in the last, well below
        // 20000, so there are steps left to cut off.
        const int stopAt = 500 + run * 400;
        // Yielding instead of sleeping keeps the stop close to the chosen step.
        while (started < stopAt)
            QThread::yieldCurrentThread();
        harness.Abort();
        // Set only after Abort has returned, because a step that sees this flag is entitled to
        // find its test aborting.
        stopped = true;
        QVERIFY(harness.WaitFinished(60000));
        QCOMPARE(harness.status, int(Quillon::TestAbort));
        QVERIFY2(!lost, qPrintable(QStringLiteral("run %1").arg(run)));
    }
}

// A stop pressed after Start, before the run's first step, ends the run with ABORT.
void tst_TestThread::stopBeforeTheFirstStep()
{
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    auto a = AddTest(*suite, "A");
    a->Then(ScriptedTest::Passing("s1"));
    // The worker is busy until the stop is in, so the run begins only after it.
    QSemaphore busy;
    // The semaphore starts at zero, so acquire blocks the worker until the release below. The call
    // must be queued: it has to run on the worker while this thread goes on.
    QMetaObject::invokeMethod(
        harness.Worker(), [&busy] { busy.acquire(); }, Qt::QueuedConnection);
    harness.Start(suite);
    harness.Abort();
    busy.release();
    QVERIFY(harness.WaitFinished());
    QCOMPARE(harness.status, int(Quillon::TestAbort));
    // Unlike a stop made before Start, this one belongs to the run, so not even the first step may
    // be logged.
    QVERIFY(!harness.UserLog().contains("s1"));
}

// A repeat answered Yes while a stop came in: the test is torn down once, and the log does not
// announce a repeat that never runs.
void tst_TestThread::stopAfterRepeatIsAnswered()
{
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    auto a = AddTest(*suite, "A", true);
    a->Then(ScriptedTest::Failing("flaky"));
    harness.Start(suite);
    QMessageBox* box = MessageBoxAnswerer::WaitForBox();
    QVERIFY(box);
    // Abort alone leaves the open question on the screen, so it can still be answered Yes after
    // the stop.
    harness.Abort();
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
    QVERIFY(harness.WaitFinished());
    QCOMPARE(harness.status, int(Quillon::TestAbort));
    // The failed attempt was already followed by its tear-down or gets it now; in both cases there
    // must not be a second one.
    QCOMPARE(a->tearDownCalls.load(), 1);
    QVERIFY(!harness.DeveloperLog().contains("Repeating"));
    QVERIFY(!harness.UserLog().contains("Repeating"));
}

// Stop closes a test's question, as the window's Stop does; the message the test shows after
// it opens no box, so the run ends with ABORT without anyone answering.
void tst_TestThread::stoppedTestOpensNoMoreBoxes()
{
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    AddTest(*suite, "A")->Then([](ScriptedTest& test) {
        test.ShowQuestion("Screen type", "Which screen?", "LCD", "CRT");
        test.ShowMessage("Calibrate", "Put it on a plan surface.");
        return ScriptedTest::Passing("asked")(test);
    });
    harness.Start(suite);
    QVERIFY(MessageBoxAnswerer::WaitForBox());
    // The stop comes before the box is closed. In the other order the test could reach ShowMessage
    // while no stop was known, and its box would wait for an answer.
    harness.Abort();
    KorvelMessageBoxSheet::CloseAll();
    QVERIFY2(harness.WaitFinished(), "the message after the stop waits for an answer");
    QCOMPARE(harness.status, int(Quillon::TestAbort));
}

// A tear-down that throws after a failed step does not keep the repeat question away.
void tst_TestThread::failingTearDownStillAsks()
{
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    auto a = AddTest(*suite, "A", true);
    a->Then(FailingTimes(1));
    a->onTearDown = [](ScriptedTest& test) {
        // Tying the throw to the count limits it to one tear-down. The one after the successful
        // repeat brings the total to 2.
        if (test.tearDownCalls == 1)
            throw std::runtime_error("instrument gone");
    };
    harness.Start(suite);
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
    QVERIFY(harness.WaitFinished());
    QCOMPARE(harness.status, int(Quillon::TestPass));
    QCOMPARE(a->tearDownCalls.load(), 2);
}

// Stop does not wait for a test that is creating its steps (which may ask the SDK).
void tst_TestThread::stopWhileStepsAreCreated()
{
    RunnerHarness harness;
    auto suite = std::make_shared<ScriptedSuite>();
    auto a = AddTest(*suite, "A");
    a->Then(ScriptedTest::Passing("s1"));
    // The first semaphore reports that the worker is inside step creation, the second holds it
    // there until the case lets it go.
    QSemaphore creating;
    QSemaphore release;
    a->onCreate = [&](ScriptedTest&) {
        creating.release();
        release.acquire();
    };
    harness.Start(suite);
    // The stop is only meaningful once creation has begun; the limit of 5 seconds keeps a run that
    // never gets there from hanging the case.
    QVERIFY(creating.tryAcquire(1, 5000));
    std::atomic_bool stopped { false };
    // Abort runs on a thread of its own, so that if it blocks, the case can still notice this and
    // free the worker.
    std::unique_ptr<QThread> stopper(QThread::create([&] {
        harness.Abort();
        stopped = true;
    }));
    stopper->start();
    // The result is only stored here. Checking it at once could leave the function while the
    // worker and the stopper still use its local variables.
    const bool returned = QTest::qWaitFor([&] { return stopped.load(); }, 5000);
    release.release();
    // The stopper refers to the harness and the flag on this stack, so it must have ended before
    // the function can return.
    stopper->wait();
    QVERIFY2(returned, "Stop returned while the steps were being created");
    QVERIFY(harness.WaitFinished());
    QCOMPARE(harness.status, int(Quillon::TestAbort));
}

// The message boxes are real widgets, so this test needs a full QApplication.
QTEST_MAIN(tst_TestThread)
#include "tst_TestThread.moc"
