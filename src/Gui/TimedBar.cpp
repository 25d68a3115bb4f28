#include "Gui/TimedBar.h"

#include "Utilities/System/Timing.h"

#include <QTimerEvent>

#include <algorithm>

using Korvel::Utilities::Time::Timing;

namespace {

// Steps of the bar per second of the wait.
constexpr int cTicksPerSecond = 10;
constexpr unsigned long cTickMilliseconds = 1000 / cTicksPerSecond;
// Real milliseconds between two looks at the clock at least, also with a fast clock.
constexpr unsigned long cLeastRealTick = 10;

} // namespace

TimedBar::TimedBar(QWidget* parent)
    : QProgressBar(parent)
{
}

void TimedBar::SetSeconds(int xSeconds)
{
    mSeconds = xSeconds;
}

int TimedBar::Seconds() const
{
    return mSeconds;
}

void TimedBar::Start()
{
    Stop();
    show();
    setRange(0, cTicksPerSecond * mSeconds);
    mStart = Timing::NowMicroseconds();
    // The bar reads the clock that times the test's wait, so it keeps pace with it even when
    // the timer comes late.
    mTimerId = startTimer(
        static_cast<int>(std::max(Timing::RealMilliseconds(cTickMilliseconds), cLeastRealTick)),
        Qt::PreciseTimer);
}

void TimedBar::Stop()
{
    if (mTimerId != -1)
        killTimer(mTimerId);
    mTimerId = -1;
    mSecondsPassed = 0;
    reset();
}

void TimedBar::timerEvent(QTimerEvent* xEvent)
{
    if (xEvent->timerId() != mTimerId) {
        QProgressBar::timerEvent(xEvent);
        return;
    }
    const std::int64_t elapsed = Timing::MillisecondsSince(mStart);
    setValue(static_cast<int>(std::min<std::int64_t>(elapsed / cTickMilliseconds, maximum())));
    while (mSecondsPassed < elapsed / 1000)
        Q_EMIT SecondPassed(++mSecondsPassed);
}
