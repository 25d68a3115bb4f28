/*
 * Queues events under one mutex and delivers them from a single thread, which runs from
 * construction until the destructor joins it. One condition variable signals new events, finished
 * deliveries and stopping.
 */
#include "Sdk/Bench/EventDispatcher.h"

#include <utility>

namespace Korvel::Sdk::Bench {

EventDispatcher::EventDispatcher()
    : mThread([this] { Run(); })
{
}

EventDispatcher::~EventDispatcher()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void EventDispatcher::SetCallback(Callback callback)
{
    std::unique_lock<std::mutex> lock(mMutex);
    // On the dispatcher's own thread this wait would never end, as mDelivering clears only after
    // the callback returns.
    if (std::this_thread::get_id() != mThread.get_id())
        mChanged.wait(lock, [this] { return !mDelivering; });
    mCallback = std::move(callback);
}

bool EventDispatcher::HasCallback() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<bool>(mCallback);
}

void EventDispatcher::Post(void* device, unsigned int event)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mQueue.push_back({ device, event, Utilities::Time::ClockHold::Now() });
    }
    mChanged.notify_all();
}

void EventDispatcher::Run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        // Checked before the queue, so events still waiting at destruction are dropped.
        if (mStopping)
            return;
        // Lives until the iteration ends, keeping its clock hold through the callback.
        const Event event = std::move(mQueue.front());
        mQueue.pop_front();
        if (!mCallback)
            continue;
        // A copy, because the callback may replace mCallback while it runs unlocked.
        const Callback callback = mCallback;
        mDelivering = true;
        lock.unlock();
        callback(event.device, event.event);
        lock.lock();
        mDelivering = false;
        mChanged.notify_all();
    }
}

} // namespace Korvel::Sdk::Bench
