/*
 * Runs named, delayed actions on a thread of its own. Schedule and Cancel change the pending map
 * under the mutex and wake Run, which picks the earliest action anew after each wake-up.
 * Destruction drops what is still pending but waits for an action already running.
 */
#include "Sdk/Bench/Hands.h"

#include "Utilities/System/Timing.h"

#include <QMutexLocker>

namespace Korvel::Sdk::Bench {

using Korvel::Utilities::Time::Timing;

Hands::Hands()
    : mThread([this] { Run(); })
{
}

Hands::~Hands()
{
    {
        QMutexLocker lock(&mMutex);
        mStopping = true;
        mChanged.wakeAll();
    }
    mThread.join();
}

void Hands::Schedule(const QString& name, unsigned long milliseconds, Action action)
{
    QMutexLocker lock(&mMutex);
    const boost::posix_time::ptime due
        = Timing::NowMicroseconds() + boost::posix_time::milliseconds(milliseconds);
    mPending[name] = { due, std::move(action), Utilities::Time::ClockHold(due) };
    // Run may be sleeping towards a later time: with one action due in 5000 ms, a new one in 200
    // ms must shorten the wait.
    mChanged.wakeAll();
}

void Hands::Cancel(const QString& name)
{
    QMutexLocker lock(&mMutex);
    // An action that Run has already taken out is not stopped.
    mPending.erase(name);
    mChanged.wakeAll();
}

bool Hands::IsPending(const QString& name) const
{
    QMutexLocker lock(&mMutex);
    return mPending.count(name) != 0;
}

void Hands::Run()
{
    QMutexLocker lock(&mMutex);
    while (!mStopping) {
        if (mPending.empty()) {
            mChanged.wait(&mMutex);
            continue;
        }
        auto next = mPending.begin();
        for (auto it = mPending.begin(); it != mPending.end(); ++it) {
            // The map is sorted by name, hence the search; equal times go in name order.
            if (it->second.due < next->second.due)
                next = it;
        }
        const boost::posix_time::ptime now = Timing::NowMicroseconds();
        if (next->second.due > now) {
            Timing::WaitUntil(mChanged, mMutex, next->second.due);
            continue;
        }
        // Taken out and unlocked first, so the action can itself call Schedule or Cancel, even for
        // its own name, without deadlock.
        Pending taken = std::move(next->second);
        mPending.erase(next);
        lock.unlock();
        taken.action();
        // The clock runs on only after the action, and after what it planned, is in place.
        taken.hold.Release();
        lock.relock();
    }
}

} // namespace Korvel::Sdk::Bench
