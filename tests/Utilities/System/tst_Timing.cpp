#include "Utilities/System/ClockHold.h"
#include "Utilities/System/Timing.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <memory>

using Korvel::Utilities::Time::ClockHold;
using Korvel::Utilities::Time::Timing;
namespace pt = boost::posix_time;

class tst_Timing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Timing::SetSpeedFactor(1.0); }

    // A wait loop as the tests' waits run it: the wall clock steps by an hour (daylight saving,
    // time synchronisation) while it waits, and the wait still ends after its own time.
    void wallClockStepMovesNoWait_data()
    {
        QTest::addColumn<int>("stepMinutes");
        QTest::addColumn<double>("factor");
        QTest::newRow("forward") << 60 << 1.0;
        QTest::newRow("backward") << -60 << 1.0;
        QTest::newRow("backward, sped up") << -60 << 10.0;
    }

    void wallClockStepMovesNoWait()
    {
        QFETCH(int, stepMinutes);
        QFETCH(double, factor);
        Timing::SetSpeedFactor(factor);
        const long waitMilliseconds = static_cast<long>(200 * factor);
        const pt::ptime start = Timing::NowMicroseconds();
        QMutex mutex;
        QWaitCondition condition;
        QMutexLocker lock(&mutex);
        QElapsedTimer timer;
        timer.start();
        bool stepped = false;
        while (Timing::MillisecondsSince(start) < waitMilliseconds && timer.elapsed() < 3000) {
            Timing::Wait(condition, mutex, static_cast<unsigned long>(10 * factor));
            if (!stepped && timer.elapsed() >= 50) {
                Timing::StepWallClock(pt::minutes(stepMinutes));
                stepped = true;
            }
        }
        QVERIFY(stepped);
        QVERIFY2(timer.elapsed() >= 180 && timer.elapsed() < 1000,
            qPrintable(QString::number(timer.elapsed())));
        QVERIFY(Timing::MillisecondsSince(start) < 2 * waitMilliseconds);

        // A minimum wait begun before a step lasts its time too.
        const pt::ptime waitStart = Timing::NowMicroseconds();
        timer.restart();
        Timing::StepWallClock(pt::minutes(-stepMinutes));
        Timing::WaitAtLeast(waitStart, static_cast<unsigned long>(100 * factor));
        QVERIFY2(timer.elapsed() >= 90 && timer.elapsed() < 1000,
            qPrintable(QString::number(timer.elapsed())));
    }

    void waitAtLeast_data()
    {
        QTest::addColumn<int>("startedAgo");
        QTest::addColumn<int>("wait");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("remaining part") << 50 << 200 << 130 << 195;
        QTest::newRow("already over") << 150 << 100 << 0 << 30;
        QTest::newRow("zero") << 0 << 0 << 0 << 30;
    }

    void waitAtLeast()
    {
        QFETCH(int, startedAgo);
        QFETCH(int, wait);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        const pt::ptime start = Timing::NowMicroseconds() - pt::milliseconds(startedAgo);
        QElapsedTimer timer;
        timer.start();
        Timing::WaitAtLeast(start, wait);
        QVERIFY2(timer.elapsed() >= minimum, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(timer.elapsed() <= maximum, qPrintable(QString::number(timer.elapsed())));
    }

    void sleepZeroReturnsAtOnce()
    {
        QElapsedTimer timer;
        timer.start();
        Timing::Sleep(0);
        QVERIFY(timer.elapsed() < 10);
    }

    // Ten clock minutes pass in six real seconds at factor 100; the clock agrees with itself.
    void spedUpClockAdvancesConsistently()
    {
        Timing::SetSpeedFactor(100.0);
        const pt::ptime start = Timing::NowMicroseconds();
        QElapsedTimer timer;
        timer.start();
        Timing::Sleep(2000);
        QVERIFY(timer.elapsed() < 200);
        QVERIFY(Timing::MillisecondsSince(start) >= 2000);

        QMutex mutex;
        QWaitCondition condition;
        QMutexLocker lock(&mutex);
        timer.restart();
        QVERIFY(!Timing::Wait(condition, mutex, 3000));
        QVERIFY(timer.elapsed() < 200);
        QVERIFY(Timing::MillisecondsSince(start) >= 5000);
    }

    // A sped-up clock stands still at a hold until it is released, however long that takes in
    // real time: a wait that runs out later does not run out meanwhile.
    void holdKeepsLaterTimeOutsWaiting()
    {
        Timing::SetSpeedFactor(100.0);
        const pt::ptime due = Timing::NowMicroseconds() + pt::milliseconds(500);
        ClockHold hold(due);
        QMutex mutex;
        QWaitCondition condition;
        std::atomic<bool> timedOut { false };
        std::atomic<bool> done { false };
        std::unique_ptr<QThread> waiter(QThread::create([&] {
            QMutexLocker lock(&mutex);
            timedOut = !Timing::WaitUntil(condition, mutex, due + pt::milliseconds(1));
            done = true;
        }));
        waiter->start();
        QTRY_VERIFY(Timing::NowMicroseconds() == due);
        QVERIFY(!done);
        hold.Release();
        QTRY_VERIFY(done);
        waiter->wait();
        QVERIFY(timedOut);
        QVERIFY(Timing::NowMicroseconds() > due);
    }

    // The program's clock in real time knows no holds.
    void realTimeIgnoresHolds()
    {
        const ClockHold hold = ClockHold::Now();
        const pt::ptime held = Timing::NowMicroseconds();
        QTRY_VERIFY(Timing::NowMicroseconds() > held);
    }

    // A sped-up clock runs only while the thread that sped it up turns its event loop or waits
    // on the clock: while that thread is busy elsewhere, no time-out runs out before it can act.
    void clockKeepsPaceWithItsSetter()
    {
        Timing::SetSpeedFactor(100.0);
        QSemaphore looked;
        std::atomic<bool> standing { false };
        std::unique_ptr<QThread> watcher(QThread::create([&] {
            QElapsedTimer timer;
            timer.start();
            pt::ptime last = Timing::NowMicroseconds();
            while (!standing && timer.elapsed() < 2000) {
                QThread::msleep(5);
                const pt::ptime now = Timing::NowMicroseconds();
                standing = now == last;
                last = now;
            }
            looked.release();
        }));
        watcher->start();
        // Blocked here, this thread turns no event loop.
        looked.acquire();
        watcher->wait();
        QVERIFY(standing);
        const pt::ptime stood = Timing::NowMicroseconds();
        QTRY_VERIFY(Timing::MillisecondsSince(stood) > 1000);
    }

    void clockNeverRunsBackwardsWhenSlowedAgain()
    {
        Timing::SetSpeedFactor(1000.0);
        Timing::Sleep(5000);
        const pt::ptime fast = Timing::NowMicroseconds();
        Timing::SetSpeedFactor(1.0);
        QVERIFY(Timing::NowMicroseconds() >= fast);
    }
};

QTEST_GUILESS_MAIN(tst_Timing)
#include "tst_Timing.moc"
