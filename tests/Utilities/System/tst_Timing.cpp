#include "Utilities/System/Timing.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTest>
#include <QWaitCondition>
#include <boost/date_time/posix_time/posix_time.hpp>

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
