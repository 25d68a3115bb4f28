/*
 * Carries presses, events and stops from other threads to a waiting test. The wakers change the
 * shared state through Update, and WaitFor tests the caller's condition on that same state,
 * sleeping in slices between the looks. Flags stay set until a condition or an update clears them,
 * so a press made before the wait begins still ends it.
 */
#include "Tests/TestWait.h"

#include "Utilities/System/Timing.h"

#include <algorithm>

using Korvel::Utilities::Time::Timing;

void TestWait::PressContinue()
{
    Update([](State& state) { state.continuePressed = true; });
}

void TestWait::SeeEvent(const void* device, unsigned int event)
{
    Update([device, event](State& state) {
        state.eventSeen = true;
        state.lastEvent = event;
        state.eventDevice = device;
    });
}

void TestWait::SeeEventKeepingPress(
    const void* device, unsigned int event, unsigned int press, unsigned int gone)
{
    Update([=](State& state) {
        // Set before the early return, so the waiter has something to take even when the earlier
        // press is kept.
        state.eventSeen = true;
        // The press keeps its device too: only that device's going away replaces it.
        if (state.lastEvent == press && !(event == gone && device == state.eventDevice))
            return;
        state.lastEvent = event;
        state.eventDevice = device;
    });
}

void TestWait::ChooseFile()
{
    Update([](State& state) { state.fileChosen = true; });
}

void TestWait::ReportSheetState(int state)
{
    Update([state](State& current) {
        current.sheetState = state;
        current.sheetStateNew = true;
    });
}

void TestWait::RequestStop()
{
    Update([](State& state) { state.stopRequested = true; });
}

void TestWait::Update(const std::function<void(State&)>& change)
{
    QMutexLocker lock(&mMutex);
    change(mState);
    mCondition.wakeAll();
}

TestWait::State TestWait::Peek() const
{
    QMutexLocker lock(&mMutex);
    return mState;
}

TestWait::Outcome TestWait::WaitFor(
    const Condition& done, long timeLimit, const ConnectionCheck& connected)
{
    const auto start = Timing::NowMicroseconds();
    QMutexLocker lock(&mMutex);
    for (;;) {
        // The condition is tested before the stop, so a wait whose condition already holds ends as
        // Done even when a stop is pending.
        if (done(mState))
            return Outcome::Done;
        if (mState.stopRequested)
            return Outcome::Stopped;
        long slice = static_cast<long>(ConnectionCheckMilliseconds);
        if (timeLimit != NoTimeLimit) {
            const long remaining = timeLimit - static_cast<long>(Timing::MillisecondsSince(start));
            // A limit of 0 tests the condition once and returns without sleeping.
            if (remaining <= 0)
                return Outcome::TimedOut;
            // The rest is counted from the start, so wake-ups do not extend the limit: 1200 ms
            // without a wake-up gives slices of about 500, 500 and 200.
            slice = std::min(slice, remaining);
        }
        Timing::Wait(mCondition, mMutex, static_cast<unsigned long>(slice));
        if (connected) {
            lock.unlock();
            const bool stillConnected = connected();
            lock.relock();
            if (!stillConnected) {
                // The state may have changed while the mutex was free, so a press or stop that
                // came in during the check wins over the lost connection.
                if (done(mState))
                    return Outcome::Done;
                return mState.stopRequested ? Outcome::Stopped : Outcome::Disconnected;
            }
        }
    }
}
