#include "Gui/TimedBar.h"

#include "Utilities/System/Timing.h"

#include <QTimerEvent>

namespace {

// Ticks of the bar per second of the wait.
constexpr int cTicksPerSecond = 10;
constexpr unsigned long cTickMilliseconds = 1000 / cTicksPerSecond;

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
    // The bar keeps pace with the clock that times the test's wait.
    mTimerId = startTimer(
        static_cast<int>(Korvel::Utilities::Time::Timing::RealMilliseconds(cTickMilliseconds)),
        Qt::PreciseTimer);
}

void TimedBar::Stop()
{
    if (mTimerId != -1)
        killTimer(mTimerId);
    mTimerId = -1;
    mTicks = 0;
    reset();
}

void TimedBar::timerEvent(QTimerEvent* xEvent)
{
    if (xEvent->timerId() != mTimerId) {
        QProgressBar::timerEvent(xEvent);
        return;
    }
    setValue(value() + 1);
    if (++mTicks % cTicksPerSecond == 0)
        Q_EMIT SecondPassed(mTicks / cTicksPerSecond);
}
