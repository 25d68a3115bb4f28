#pragma once

#include <QProgressBar>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>

class QTimerEvent;

// A progress bar that fills at a steady pace over a number of seconds of the program's clock,
// for a sheet that shows how long a wait still takes.
class TimedBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit TimedBar(QWidget* parent = nullptr);

    // Seconds the bar takes to fill; used from the next Start.
    void SetSeconds(int xSeconds);
    int Seconds() const;
    // Shows the bar and fills it again from empty.
    void Start();
    // Stops filling and empties the bar.
    void Stop();

    void timerEvent(QTimerEvent* xEvent) override;

Q_SIGNALS:
    // Each whole second of the clock since Start, also once the bar is full: 1, 2, ...
    void SecondPassed(int xSeconds);

private:
    int mTimerId = -1;
    boost::posix_time::ptime mStart;
    int mSecondsPassed = 0;
    int mSeconds = 30;
};
