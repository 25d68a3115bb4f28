#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <functional>

// The one wait of a test for the user, the instrument or a time. Its state is guarded by one
// mutex; every waker (a dialog button through its forwarder, an SDK event callback, the test's
// Abort) changes the state under that mutex before it wakes, and the waiter checks the state
// under the same mutex before and after each wait. So no press, event or stop is ever lost, a
// spurious wake-up changes nothing and a stop always ends the wait.
class TestWait
{
public:
    struct State
    {
        bool continuePressed = false;
        bool eventSeen = false;
        unsigned int lastEvent = 0;
        const void* eventDevice = nullptr;
        bool fileChosen = false;
        bool stopRequested = false;
        // The latest state a sheet reported; new until the waiter takes it.
        int sheetState = -1;
        bool sheetStateNew = false;
    };

    enum class Outcome { Done, Stopped, TimedOut, Disconnected };

    // Evaluated under the mutex; may take and clear what it consumes.
    using Condition = std::function<bool(State&)>;
    // Called without the mutex, so that it may call into an SDK.
    using ConnectionCheck = std::function<bool()>;

    static constexpr long NoTimeLimit = -1;
    // Clock milliseconds between two checks of the instrument's connection.
    static constexpr unsigned long ConnectionCheckMilliseconds = 500;

    void PressContinue();
    void SeeEvent(const void* device, unsigned int event);
    // As SeeEvent, but a press event stays the last event, with its device, when another
    // event (of any device) follows before the waiter looks, unless the pressed instrument
    // went away (the gone event) after it. The waiter takes and clears what it looks at.
    void SeeEventKeepingPress(
        const void* device, unsigned int event, unsigned int press, unsigned int gone);
    void ChooseFile();
    void ReportSheetState(int state);
    // Sticky: a stopped test never waits again.
    void RequestStop();
    // Changes the state under the mutex and wakes the waiter.
    void Update(const std::function<void(State&)>& change);

    State Peek() const;

    // Waits until done holds, a stop is requested, the time limit (clock milliseconds, or
    // NoTimeLimit) has passed, or the connection check fails; the check runs after every
    // wake-up and at least every ConnectionCheckMilliseconds.
    Outcome WaitFor(
        const Condition& done, long timeLimit = NoTimeLimit, const ConnectionCheck& connected = {});

private:
    mutable QMutex mMutex;
    QWaitCondition mCondition;
    State mState;
};
