#include "Utilities/System/Timing.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>
#include <algorithm>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace Korvel::Utilities::Time {

namespace pt = boost::posix_time;

namespace {

Q_LOGGING_CATEGORY(lcClock, "korvel.clock")

using Steady = std::chrono::steady_clock;

// Real time after the pace setter's last beat in which a sped-up clock still runs; after it,
// the clock stands still until the next beat.
constexpr Steady::duration cPaceWindow = std::chrono::milliseconds(20);
// Real time a sped-up clock stands still at most for a pace setter that does not turn its event
// loop (it may be waiting for a thread that waits on the clock) or for a hold never released.
constexpr Steady::duration cLongestStandstill = std::chrono::seconds(3);
// Real milliseconds between two beats of a pace setter that turns its event loop.
constexpr int cBeatMilliseconds = 5;

struct Hold
{
    pt::ptime time;
    // When the clock came to stand at it, in real time.
    std::optional<Steady::time_point> reached;
    // Stood at for too long: the clock no longer waits for it.
    bool expired = false;
};

// The clock runs from an anchor: local time read once, then advanced by the steady clock,
// factor times faster than real time. A sped-up clock moves its anchor to its now on every
// reading, so that each stretch between two readings runs at the pace of that stretch; every
// change of the pace reads the clock first.
struct ClockState
{
    std::mutex mutex;
    double factor = 1.0;
    Steady::time_point anchorSteady;
    pt::ptime anchorClock;
    pt::time_duration wallStep = pt::seconds(0);
    // A sped-up clock keeps pace with this thread's event loop.
    bool paced = false;
    std::thread::id paceSetter;
    Steady::time_point lastBeat;
    // The pace setter waits on the clock itself: it cannot act meanwhile.
    int paceSetterWaiting = 0;
    std::map<std::uint64_t, Hold> holds;
    std::uint64_t nextHold = 1;
};

ClockState& State()
{
    static ClockState state;
    return state;
}

// Lives on the pace setter's thread, owned by the application.
QPointer<QTimer>& BeatTimer()
{
    static QPointer<QTimer> timer;
    return timer;
}

pt::ptime WallTime(const ClockState& state)
{
    return pt::microsec_clock::local_time() + state.wallStep;
}

pt::time_duration Scaled(Steady::duration real, double factor)
{
    const double micro
        = static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(real).count());
    return pt::microseconds(static_cast<std::int64_t>(micro * factor));
}

// The clock does not pass the earliest hold it has not stood at for too long.
pt::ptime Held(ClockState& state, const pt::ptime& clock, Steady::time_point now)
{
    Hold* limit = nullptr;
    for (auto& [id, hold] : state.holds) {
        if (!hold.expired && hold.reached && now - *hold.reached >= cLongestStandstill) {
            hold.expired = true;
            qCWarning(lcClock) << "The clock stood still at hold" << id << "for too long";
        }
        if (hold.expired)
            continue;
        if (!limit || hold.time < limit->time)
            limit = &hold;
    }
    if (!limit || clock <= limit->time)
        return clock;
    if (!limit->reached)
        limit->reached = now;
    return std::max(limit->time, state.anchorClock);
}

// Called with the state's mutex held.
pt::ptime ClockNow(ClockState& state)
{
    const Steady::time_point now = Steady::now();
    if (state.anchorClock.is_not_a_date_time()) {
        state.anchorSteady = now;
        state.anchorClock = WallTime(state);
    }
    if (state.factor == 1.0)
        return state.anchorClock + Scaled(now - state.anchorSteady, 1.0);
    Steady::duration running = now - state.anchorSteady;
    if (state.paced && state.paceSetterWaiting == 0) {
        const Steady::time_point from = std::max(state.anchorSteady, state.lastBeat + cPaceWindow);
        const Steady::time_point to = std::min(now, state.lastBeat + cLongestStandstill);
        if (to > from)
            running -= to - from;
    }
    const pt::ptime clock = Held(state, state.anchorClock + Scaled(running, state.factor), now);
    state.anchorClock = clock;
    state.anchorSteady = now;
    return clock;
}

// Real milliseconds to wait before the clock may show the deadline; 0 once it does.
unsigned long RealMillisecondsUntil(const pt::ptime& deadline)
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const pt::ptime now = ClockNow(state);
    if (now >= deadline)
        return 0;
    const double left = static_cast<double>((deadline - now).total_microseconds()) / 1000.0;
    return std::max(1UL, static_cast<unsigned long>(std::ceil(left / state.factor)));
}

// While the pace setter waits on the clock, the clock runs at full speed.
class PaceSetterWaits
{
public:
    PaceSetterWaits()
    {
        ClockState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        mCounted = state.paced && state.paceSetter == std::this_thread::get_id();
        if (mCounted) {
            ClockNow(state);
            ++state.paceSetterWaiting;
        }
    }
    ~PaceSetterWaits()
    {
        if (!mCounted)
            return;
        ClockState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        ClockNow(state);
        --state.paceSetterWaiting;
        state.lastBeat = Steady::now();
    }
    PaceSetterWaits(const PaceSetterWaits&) = delete;
    PaceSetterWaits& operator=(const PaceSetterWaits&) = delete;

private:
    bool mCounted = false;
};

} // namespace

void Timing::Sleep(unsigned long milliseconds)
{
    if (milliseconds == 0)
        return;
    const pt::ptime deadline = NowMicroseconds() + pt::milliseconds(milliseconds);
    PaceSetterWaits waiting;
    while (const unsigned long real = RealMillisecondsUntil(deadline))
        usleep(static_cast<useconds_t>(real) * 1000);
}

pt::ptime Timing::NowMicroseconds()
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return ClockNow(state);
}

std::int64_t Timing::MillisecondsSince(const pt::ptime& start)
{
    return (NowMicroseconds() - start).total_milliseconds();
}

void Timing::WaitAtLeast(const pt::ptime& start, unsigned long milliseconds)
{
    const std::int64_t elapsed = std::max<std::int64_t>(0, MillisecondsSince(start));
    if (static_cast<std::uint64_t>(elapsed) < milliseconds)
        Sleep(milliseconds - static_cast<unsigned long>(elapsed));
}

bool Timing::Wait(QWaitCondition& condition, QMutex& mutex, unsigned long milliseconds)
{
    return WaitUntil(condition, mutex, NowMicroseconds() + pt::milliseconds(milliseconds));
}

bool Timing::WaitUntil(QWaitCondition& condition, QMutex& mutex, pt::ptime deadline)
{
    PaceSetterWaits waiting;
    while (const unsigned long real = RealMillisecondsUntil(deadline)) {
        if (condition.wait(&mutex, real))
            return true;
    }
    return false;
}

unsigned long Timing::RealMilliseconds(unsigned long milliseconds)
{
    const double factor = SpeedFactor();
    if (factor == 1.0 || milliseconds == 0)
        return milliseconds;
    return static_cast<unsigned long>(std::ceil(static_cast<double>(milliseconds) / factor));
}

void Timing::SetSpeedFactor(double factor)
{
    if (!(factor > 0.0))
        factor = 1.0;
    QCoreApplication* application = QCoreApplication::instance();
    const bool paced
        = factor != 1.0 && application && QThread::currentThread() == application->thread();
    {
        ClockState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.anchorClock = ClockNow(state);
        state.anchorSteady = Steady::now();
        state.factor = factor;
        state.paced = paced;
        state.paceSetter = std::this_thread::get_id();
        state.lastBeat = Steady::now();
        state.paceSetterWaiting = 0;
    }
    QPointer<QTimer>& timer = BeatTimer();
    if (paced && !timer) {
        timer = new QTimer(application);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [] { Beat(); });
        timer->start(cBeatMilliseconds);
    } else if (!paced && timer && timer->thread() == QThread::currentThread()) {
        delete timer;
    }
}

void Timing::StepWallClock(const pt::time_duration& step)
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.wallStep += step;
}

double Timing::SpeedFactor()
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.factor;
}

void Timing::Beat()
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.paced)
        return;
    ClockNow(state);
    state.lastBeat = Steady::now();
}

std::uint64_t Timing::PlaceHold(const pt::ptime* time)
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const pt::ptime now = ClockNow(state);
    const std::uint64_t id = state.nextHold++;
    state.holds[id] = { time ? *time : now, std::nullopt, false };
    return id;
}

void Timing::ReleaseHold(std::uint64_t id)
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    ClockNow(state);
    state.holds.erase(id);
}

} // namespace Korvel::Utilities::Time
