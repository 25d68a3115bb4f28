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
//
// A sped-up clock keeps pace with whoever acts in real time: it runs fast only while the thread
// that sped it up (a test's GUI thread) turns its event loop or waits on the clock, and it
// stands still at every ClockHold, so that on a loaded machine no time-out runs out before a
// test or a simulated hand had the chance to act.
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
    // As Wait, until the clock shows the deadline. The deadline is taken by value: the caller's
    // may live in data the mutex guards, which others change while the wait lets the mutex go.
    static bool WaitUntil(
        QWaitCondition& condition, QMutex& mutex, boost::posix_time::ptime deadline);
    // Real milliseconds that pass while the clock advances the given milliseconds at full speed.
    static unsigned long RealMilliseconds(unsigned long milliseconds);

    // Tests only: the clock runs factor times faster than real time (1 is real time). Called
    // on a thread with an event loop, that thread sets the pace.
    static void SetSpeedFactor(double factor);
    static double SpeedFactor();
    // Tests only: steps the wall clock that local time is read from, as a daylight-saving change
    // or a time synchronisation would.
    static void StepWallClock(const boost::posix_time::time_duration& step);

private:
    friend class ClockHold;
    // The pace setter turned its event loop.
    static void Beat();
    static std::uint64_t PlaceHold(const boost::posix_time::ptime* time);
    static void ReleaseHold(std::uint64_t id);
};

} // namespace Korvel::Utilities::Time
