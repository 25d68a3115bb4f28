/*
 * Ties a hold on the clock to an object's lifetime, keeping only its id; 0 means no hold, so a
 * moved-from object releases nothing.
 */
#include "Utilities/System/ClockHold.h"

#include "Utilities/System/Timing.h"

#include <utility>

namespace Korvel::Utilities::Time {

ClockHold::ClockHold(const boost::posix_time::ptime& time)
    : mId(Timing::PlaceHold(&time))
{
}

ClockHold::ClockHold(std::uint64_t id)
    : mId(id)
{
}

ClockHold ClockHold::Now()
{
    return ClockHold(Timing::PlaceHold(nullptr));
}

ClockHold::~ClockHold()
{
    Release();
}

ClockHold::ClockHold(ClockHold&& other) noexcept
    : mId(std::exchange(other.mId, 0))
{
}

ClockHold& ClockHold::operator=(ClockHold&& other) noexcept
{
    if (this != &other) {
        // Overwriting the id first would leave the old hold placed, with nobody to release it.
        Release();
        mId = std::exchange(other.mId, 0);
    }
    return *this;
}

void ClockHold::Release()
{
    if (mId != 0)
        Timing::ReleaseHold(std::exchange(mId, 0));
}

} // namespace Korvel::Utilities::Time
