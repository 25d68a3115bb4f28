#include "Utilities/System/Timing.h"

#include <QMutex>
#include <QWaitCondition>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <unistd.h>

namespace Korvel::Utilities::Time {

namespace pt = boost::posix_time;

namespace {

// The sped-up clock runs from an anchor: the clock time equals the real time at the moment the
// factor was set, and advances factor times faster from there.
struct ClockState
{
    std::mutex mutex;
    double factor = 1.0;
    pt::ptime anchorReal;
    pt::ptime anchorClock;
};

ClockState& State()
{
    static ClockState state;
    return state;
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
    const pt::ptime real = pt::microsec_clock::local_time();
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.anchorReal.is_not_a_date_time())
        return real;
    const double elapsed = static_cast<double>((real - state.anchorReal).total_microseconds());
    return state.anchorClock + pt::microseconds(static_cast<std::int64_t>(elapsed * state.factor));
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
    const pt::ptime clockNow = NowMicroseconds();
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.anchorReal = pt::microsec_clock::local_time();
    state.anchorClock = clockNow;
    state.factor = factor;
}

double Timing::SpeedFactor()
{
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.factor;
}

} // namespace Korvel::Utilities::Time
