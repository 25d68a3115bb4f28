#include "Tests/TestWait.h"

#include "Utilities/System/Timing.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>

using Korvel::Utilities::Time::Timing;
using Waker = std::function<void(TestWait&)>;
Q_DECLARE_METATYPE(Waker)
Q_DECLARE_METATYPE(TestWait::Outcome)

namespace {

bool ContinueOrFileOrButton(TestWait::State& state)
{
    return state.continuePressed || state.fileChosen || state.lastEvent == 1 || state.sheetStateNew;
}

const void* const kDevice = reinterpret_cast<const void*>(0x1234);

} // namespace

class tst_TestWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Timing::SetSpeedFactor(100.0); }
    void cleanupTestCase() { Timing::SetSpeedFactor(1.0); }

    void wakerEndsTheWait_data()
    {
        QTest::addColumn<Waker>("waker");
        QTest::addColumn<bool>("beforeWait");
        QTest::addColumn<TestWait::Outcome>("outcome");
        const Waker press = [](TestWait& wait) { wait.PressContinue(); };
        const Waker file = [](TestWait& wait) { wait.ChooseFile(); };
        const Waker button = [](TestWait& wait) { wait.SeeEvent(kDevice, 1); };
        const Waker stop = [](TestWait& wait) { wait.RequestStop(); };
        const Waker sheet = [](TestWait& wait) { wait.ReportSheetState(101); };
        for (const bool before : { true, false }) {
            const char* when = before ? "before the wait" : "during the wait";
            QTest::addRow("continue %s", when) << press << before << TestWait::Outcome::Done;
            QTest::addRow("file %s", when) << file << before << TestWait::Outcome::Done;
            QTest::addRow("event %s", when) << button << before << TestWait::Outcome::Done;
            QTest::addRow("sheet state %s", when) << sheet << before << TestWait::Outcome::Done;
            QTest::addRow("stop %s", when) << stop << before << TestWait::Outcome::Stopped;
        }
    }

    // Without a time limit: a lost wake-up would hang here until ctest's time-out.
    void wakerEndsTheWait()
    {
        QFETCH(Waker, waker);
        QFETCH(bool, beforeWait);
        QFETCH(TestWait::Outcome, outcome);
        TestWait wait;
        if (beforeWait)
            waker(wait);
        std::thread thread([&] {
            if (!beforeWait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                waker(wait);
            }
        });
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton), outcome);
        thread.join();
    }

    void spuriousWakeUpsChangeNothing()
    {
        TestWait wait;
        std::atomic<bool> running { true };
        std::thread thread([&] {
            while (running)
                wait.SeeEvent(kDevice, 2);
        });
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, 3000), TestWait::Outcome::TimedOut);
        running = false;
        thread.join();
        // 3 clock seconds are 30 ms at factor 100.
        QVERIFY2(timer.elapsed() >= 25, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(wait.Peek().lastEvent, 2u);
    }

    void stopIsSticky()
    {
        TestWait wait;
        wait.RequestStop();
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton), TestWait::Outcome::Stopped);
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, 100000), TestWait::Outcome::Stopped);
    }

    void conditionMayConsumeWhatItTakes()
    {
        TestWait wait;
        wait.PressContinue();
        const auto takeContinue
            = [](TestWait::State& state) { return std::exchange(state.continuePressed, false); };
        QCOMPARE(wait.WaitFor(takeContinue, 1000), TestWait::Outcome::Done);
        QCOMPARE(wait.WaitFor(takeContinue, 1000), TestWait::Outcome::TimedOut);
    }

    void lostConnectionEndsAWaitWithoutTimeLimit()
    {
        TestWait wait;
        std::atomic<int> checks { 0 };
        const auto connected = [&] { return ++checks < 3; };
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, TestWait::NoTimeLimit, connected),
            TestWait::Outcome::Disconnected);
        QCOMPARE(checks.load(), 3);
    }

    void connectionCheckSeesAnEventThatCameMeanwhile()
    {
        TestWait wait;
        const auto connected = [&] {
            wait.SeeEvent(kDevice, 1);
            return false;
        };
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, TestWait::NoTimeLimit, connected),
            TestWait::Outcome::Done);
    }

    // Wakers racing the start of the wait, many times over: none may be lost.
    void racingWakersAreNeverLost()
    {
        for (int round = 0; round < 500; ++round) {
            TestWait wait;
            std::thread thread([&] { wait.PressContinue(); });
            const auto outcome = wait.WaitFor(ContinueOrFileOrButton, 100000);
            thread.join();
            QCOMPARE(outcome, TestWait::Outcome::Done);
        }
    }
};

QTEST_GUILESS_MAIN(tst_TestWait)
#include "tst_TestWait.moc"
