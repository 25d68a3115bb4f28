#pragma once

#include "Utilities/System/ClockHold.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <map>
#include <thread>

namespace Korvel::Sdk::Bench {

// The user's hands on a bench: actions that a simulated instrument does by itself a while
// after the program began to wait for them (the button pressed, the ruler scanned). Times are
// clock milliseconds; actions run on the hands' own thread, one at a time, in order of time. A
// sped-up clock stands still at a pending action's time until the action is done, so that the
// hands act before any later time-out however slowly their thread runs.
class Hands
{
public:
    using Action = std::function<void()>;

    Hands();
    ~Hands();
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;

    // Replaces a pending action of the same name.
    void Schedule(const QString& name, unsigned long milliseconds, Action action);
    void Cancel(const QString& name);
    bool IsPending(const QString& name) const;

private:
    struct Pending
    {
        boost::posix_time::ptime due;
        Action action;
        Utilities::Time::ClockHold hold;
    };

    void Run();

    mutable QMutex mMutex;
    QWaitCondition mChanged;
    std::map<QString, Pending> mPending;
    bool mStopping = false;
    std::thread mThread;
};

} // namespace Korvel::Sdk::Bench
