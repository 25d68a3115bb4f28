#pragma once

#include "Utilities/System/ClockHold.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Korvel::Sdk::Bench {

// The SDK thread that calls a stand-in's one device-event callback. Events are delivered in the
// order posted. Replacing or removing the callback returns only when no call of the old one is
// still running, so a test may free its context right after unregistering (a callback that
// unregisters itself does not wait for itself). A sped-up clock stands still while an event is on
// its way, so that the program sees it before any later time-out.
class EventDispatcher
{
public:
    using Callback = std::function<void(void* device, unsigned int event)>;

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // An empty callback removes it; events posted meanwhile are dropped.
    void SetCallback(Callback callback);
    bool HasCallback() const;
    void Post(void* device, unsigned int event);

private:
    struct Event
    {
        void* device;
        unsigned int event;
        Utilities::Time::ClockHold hold;
    };

    void Run();

    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Event> mQueue;
    Callback mCallback;
    bool mDelivering = false;
    bool mStopping = false;
    std::thread mThread;
};

} // namespace Korvel::Sdk::Bench
