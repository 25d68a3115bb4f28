/*
 * Checks how a wait ends: by its condition, a stop request, the time limit or a failed connection
 * check. The main thread blocks in WaitFor while a second thread or an earlier call changes the
 * state, and the returned outcome tells which ending won. Another group feeds device events into
 * the wait and takes them out through WhiteTransferSteps, to see which one survives. The clock is
 * sped up for the whole run, so the limits passed to WaitFor are clock milliseconds, not real
 * ones.
 */
#include "Tests/TestWait.h"

#include "Tests/WhiteTransferSteps.h"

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
// Events as (device, event), in the order they come.
using Events = QList<QPair<const void*, unsigned int>>;
// The alias keeps the comma between QPair's arguments out of the macro, which would take it for a
// second argument.
Q_DECLARE_METATYPE(Events)
Q_DECLARE_METATYPE(TestWait::Outcome)

namespace {

// Only reads the state, so what ends one wait would end the next as well. Event 2, used below,
// does not satisfy it.
bool ContinueOrFileOrButton(TestWait::State& state)
{
    return state.continuePressed || state.fileChosen || state.lastEvent == 1 || state.sheetStateNew;
}

const void* const kDevice = reinterpret_cast<const void*>(0x1234);
const void* const kOtherDevice = reinterpret_cast<const void*>(0x5678);
constexpr unsigned int cPress = 1;
constexpr unsigned int cGone = 18;
constexpr unsigned int cOther = 7;

// The connection check says yes throughout, so the result depends on the recorded events; 0 means
// that nothing from kDevice was waiting.
unsigned int TakeEvent(TestWait& wait)
{
    return WhiteTransferSteps::TakeInstrumentEvent(
        wait, kDevice, [] { return true; }, cGone);
}

} // namespace

class tst_TestWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // At factor 100 a limit of 100000 ms runs out after about one real second, which turns a lost
    // wake-up into a failure instead of a long hang.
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
                // Gives the main thread time to block in WaitFor. If it is slower, the row repeats
                // the case before the wait and still has to pass.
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
        // Event 2 may wake the waiter over and over; the wait must neither end early nor start its
        // limit anew.
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, 3000), TestWait::Outcome::TimedOut);
        running = false;
        thread.join();
        // 3 clock seconds are 30 ms at factor 100.
        QVERIFY2(timer.elapsed() >= 25, qPrintable(QString::number(timer.elapsed())));
        // Shows that the events did reach the wait; the time-out alone would also pass with a
        // thread that never ran.
        QCOMPARE(wait.Peek().lastEvent, 2u);
    }

    void stopIsSticky()
    {
        TestWait wait;
        wait.RequestStop();
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton), TestWait::Outcome::Stopped);
        // The first wait must not use up the stop. The limit makes a forgotten stop show as
        // TimedOut.
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, 100000), TestWait::Outcome::Stopped);
    }

    void conditionMayConsumeWhatItTakes()
    {
        TestWait wait;
        wait.PressContinue();
        // Returns the old flag and clears it in the wait's own state: the first wait gets true and
        // ends, the second finds false until its 1000 clock ms, 10 real ones, are over.
        const auto takeContinue
            = [](TestWait::State& state) { return std::exchange(state.continuePressed, false); };
        QCOMPARE(wait.WaitFor(takeContinue, 1000), TestWait::Outcome::Done);
        QCOMPARE(wait.WaitFor(takeContinue, 1000), TestWait::Outcome::TimedOut);
    }

    void lostConnectionEndsAWaitWithoutTimeLimit()
    {
        TestWait wait;
        std::atomic<int> checks { 0 };
        // True for checks 1 and 2, false for the third. The count of exactly 3 below shows that no
        // check follows the failed one.
        const auto connected = [&] { return ++checks < 3; };
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, TestWait::NoTimeLimit, connected),
            TestWait::Outcome::Disconnected);
        QCOMPARE(checks.load(), 3);
    }

    void connectionCheckSeesAnEventThatCameMeanwhile()
    {
        TestWait wait;
        // The check calls back into the wait, so WaitFor must not hold a lock that SeeEvent needs.
        // The condition has to be looked at again after the failed check, and it wins.
        const auto connected = [&] {
            wait.SeeEvent(kDevice, 1);
            return false;
        };
        QCOMPARE(wait.WaitFor(ContinueOrFileOrButton, TestWait::NoTimeLimit, connected),
            TestWait::Outcome::Done);
    }

    // Events that come at once, before the waiter looks: a press of the instrument stays seen
    // until it is taken, unless the instrument went away after it.
    void pressKeptUntilTaken_data()
    {
        QTest::addColumn<Events>("events");
        QTest::addColumn<unsigned int>("taken");
        QTest::newRow("press, then the same device's event")
            << Events { { kDevice, cPress }, { kDevice, cOther } } << cPress;
        QTest::newRow("press, then another device's event")
            << Events { { kDevice, cPress }, { kOtherDevice, cOther } } << cPress;
        QTest::newRow("press, then another device gone")
            << Events { { kDevice, cPress }, { kOtherDevice, cGone } } << cPress;
        // Here the gone event replaces the press, since it comes from the pressing device itself;
        // in the row above another device is gone and the press stays.
        QTest::newRow("press, then the instrument gone")
            << Events { { kDevice, cPress }, { kDevice, cGone } } << cGone;
        QTest::newRow("another event, then the press")
            << Events { { kOtherDevice, cOther }, { kDevice, cPress } } << cPress;
        QTest::newRow("another device's press only") << Events { { kOtherDevice, cPress } } << 0u;
    }
    void pressKeptUntilTaken()
    {
        QFETCH(Events, events);
        TestWait wait;
        for (const auto& [device, event] : events)
            wait.SeeEventKeepingPress(device, event, cPress, cGone);
        QTEST(TakeEvent(wait), "taken");
    }

    // Another device's press, once taken, does not hold back the instrument's next one.
    void takenPressIsGone()
    {
        TestWait wait;
        wait.SeeEventKeepingPress(kOtherDevice, cPress, cPress, cGone);
        // Yields 0, as the press is not the instrument's, but takes it out all the same, which
        // frees the way for the next press.
        QCOMPARE(TakeEvent(wait), 0u);
        wait.SeeEventKeepingPress(kDevice, cPress, cPress, cGone);
        QCOMPARE(TakeEvent(wait), cPress);
    }

    // Wakers racing the start of the wait, many times over: none may be lost.
    void racingWakersAreNeverLost()
    {
        for (int round = 0; round < 500; ++round) {
            TestWait wait;
            std::thread thread([&] { wait.PressContinue(); });
            const auto outcome = wait.WaitFor(ContinueOrFileOrButton, 100000);
            // Joined before the comparison, because a failed QCOMPARE returns at once and
            // destroying a joinable std::thread ends the program.
            thread.join();
            QCOMPARE(outcome, TestWait::Outcome::Done);
        }
    }
};

QTEST_GUILESS_MAIN(tst_TestWait)
#include "tst_TestWait.moc"
