#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>

class QMutex;
class QWaitCondition;

namespace Korvel::Utilities::Time {

// The one clock of the program and of the simulated instruments. Every sleep, minimum wait and
// wait time-out goes through it, so tests can run it faster than real time; the program itself
// never changes the speed. Its times read as local time, but they advance with the system's
// steady clock: a daylight-saving change or a step of the wall clock moves no wait.
class Timing
{
public:
    static void Sleep(unsigned long milliseconds);
    static boost::posix_time::ptime NowMicroseconds();
    static std::int64_t MillisecondsSince(const boost::posix_time::ptime& start);
    static void WaitAtLeast(const boost::posix_time::ptime& start, unsigned long milliseconds);

    // Waits on the condition (mutex locked by the caller) for at most the given clock time;
    // returns false on time-out, like QWaitCondition::wait.
    static bool Wait(QWaitCondition& condition, QMutex& mutex, unsigned long milliseconds);
    // Real milliseconds that pass while the clock advances the given milliseconds.
    static unsigned long RealMilliseconds(unsigned long milliseconds);

    // Tests only: the clock runs factor times faster than real time (1 is real time).
    static void SetSpeedFactor(double factor);
    static double SpeedFactor();
    // Tests only: steps the wall clock that local time is read from, as a daylight-saving change
    // or a time synchronisation would.
    static void StepWallClock(const boost::posix_time::time_duration& step);
};

} // namespace Korvel::Utilities::Time
