#include "Sdk/Bench/EventDispatcher.h"
#include "Sdk/Bench/Hands.h"
#include "Utilities/System/Timing.h"

#include <QSemaphore>
#include <QTest>
#include <atomic>
#include <boost/date_time/posix_time/posix_time.hpp>

using Korvel::Utilities::Time::Timing;
namespace Bench = Korvel::Sdk::Bench;
namespace pt = boost::posix_time;

namespace {

// What a slow simulated action saw: it notes the clock when it begins and goes on only once the
// test lets it, as a thread that a loaded machine does not run for a while.
struct SlowAction
{
    void Begin()
    {
        seen = Timing::NowMicroseconds();
        begun = true;
        goOn.acquire();
    }

    std::atomic<bool> begun { false };
    pt::ptime seen;
    QSemaphore goOn;
};

} // namespace

// The sped-up clock waits for the bench's simulated actions: it stands still while one is due,
// so that the program sees it before any later time-out.
class tst_BenchClockHolds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Timing::SetSpeedFactor(100.0); }
    void cleanup() { Timing::SetSpeedFactor(1.0); }

    void handsActBeforeTheClockRunsOn()
    {
        SlowAction action;
        Bench::Hands hands;
        hands.Schedule(QStringLiteral("press"), 1000, [&] { action.Begin(); });
        QTRY_VERIFY(action.begun);
        QVERIFY(Timing::NowMicroseconds() == action.seen);
        action.goOn.release();
        QTRY_VERIFY(Timing::NowMicroseconds() > action.seen);
    }

    void anEventOnItsWayHoldsTheClock()
    {
        SlowAction action;
        Bench::EventDispatcher events;
        events.SetCallback([&](void*, unsigned int) { action.Begin(); });
        events.Post(nullptr, 1);
        QTRY_VERIFY(action.begun);
        QVERIFY(Timing::NowMicroseconds() == action.seen);
        action.goOn.release();
        QTRY_VERIFY(Timing::NowMicroseconds() > action.seen);
        events.SetCallback({});
    }

    // A cancelled action holds nothing.
    void cancelledActionReleasesTheClock()
    {
        Bench::Hands hands;
        const pt::ptime start = Timing::NowMicroseconds();
        hands.Schedule(QStringLiteral("press"), 100, [] {});
        hands.Cancel(QStringLiteral("press"));
        QTRY_VERIFY(Timing::MillisecondsSince(start) > 1000);
    }
};

QTEST_GUILESS_MAIN(tst_BenchClockHolds)
#include "tst_BenchClockHolds.moc"
