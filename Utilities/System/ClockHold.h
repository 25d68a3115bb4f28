#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>

namespace Korvel::Utilities::Time {

// While it lives, a sped-up clock does not pass its time: a simulated action due then (a hand's
// press, an event on its way to the program) happens before any later time-out, however slowly
// its thread gets to run. The clock in real time ignores it. Move-only; released when destroyed.
class ClockHold
{
public:
    ClockHold() = default;
    explicit ClockHold(const boost::posix_time::ptime& time);
    // Holds the clock at the time it shows now.
    static ClockHold Now();
    ~ClockHold();
    ClockHold(ClockHold&& other) noexcept;
    ClockHold& operator=(ClockHold&& other) noexcept;
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

    void Release();

private:
    explicit ClockHold(std::uint64_t id);

    std::uint64_t mId = 0;
};

} // namespace Korvel::Utilities::Time
