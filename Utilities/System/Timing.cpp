#include "Utilities/System/Timing.h"

#include <QMutex>
#include <QWaitCondition>
#include <algorithm>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <chrono>
#include <cmath>
#include <mutex>
#include <unistd.h>

namespace Korvel::Utilities::Time {

namespace pt = boost::posix_time;

namespace {

using Steady = std::chrono::steady_clock;

// The clock runs from an anchor: local time read once, then advanced by the steady clock,
// factor times faster than real time. Setting the factor moves the anchor to the clock's now.
struct ClockState
{
    std::mutex mutex;
    double factor = 1.0;
    Steady::time_point anchorSteady;
    pt::ptime anchorClock;
    pt::time_duration wallStep = pt::seconds(0);
};

ClockState& State()
{
    static ClockState state;
    return state;
}

pt::ptime WallTime(const ClockState& state)
{
    return pt::microsec_clock::local_time() + state.wallStep;
}

// Called with the state's mutex held.
pt::ptime ClockNow(ClockState& state)
{
    const Steady::time_point now = Steady::now();
    if (state.anchorClock.is_not_a_date_time()) {
        state.anchorSteady = now;
        state.anchorClock = WallTime(state);
    }
    const double elapsed = static_cast<double>(
        std::chrono::duration_cast<std::chrono::microseconds>(now - state.anchorSteady).count());
    return state.anchorClock + pt::microseconds(static_cast<std::int64_t>(elapsed * state.factor));
}

} // namespace

void Timing::Sleep(unsigned long milliseconds)
{
    const unsigned long real = RealMilliseconds(milliseconds);
    if (real > 0)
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
    return condition.wait(&mutex, RealMilliseconds(milliseconds));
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
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.anchorClock = ClockNow(state);
    state.anchorSteady = Steady::now();
    state.factor = factor;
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

} // namespace Korvel::Utilities::Time
