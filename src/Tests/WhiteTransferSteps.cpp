#include "Tests/WhiteTransferSteps.h"

#include "Tests/SingleTest.h"

#include <utility>

bool WhiteTransferSteps::Stopping(SingleTest& test)
{
    return test.IsAborting() || test.Wait()->Peek().stopRequested;
}

unsigned int WhiteTransferSteps::TakeInstrumentEvent(TestWait& wait, const void* instrument,
    const TestWait::ConnectionCheck& connected, unsigned int goneEvent)
{
    unsigned int taken = 0;
    // An instrument pulled without an event is seen by the check.
    const TestWait::Outcome outcome = wait.WaitFor(
        [&taken, instrument](TestWait::State& state) {
            if (!state.eventSeen)
                return false;
            state.eventSeen = false;
            // Another device's event is consumed too, so that a press it left cannot hold back
            // the instrument's next one.
            const unsigned int event = std::exchange(state.lastEvent, 0u);
            if (std::exchange(state.eventDevice, nullptr) == instrument)
                taken = event;
            return true;
        },
        TestWait::NoTimeLimit, connected);
    return outcome == TestWait::Outcome::Disconnected ? goneEvent : taken;
}

bool WhiteTransferSteps::TakeContinue(TestWait& wait)
{
    bool pressed = false;
    // The bus is looked at again now and then: a replugged instrument need not report itself.
    wait.WaitFor(
        [&pressed](TestWait::State& state) {
            if (state.continuePressed) {
                state.continuePressed = false;
                pressed = true;
                return true;
            }
            return std::exchange(state.eventSeen, false);
        },
        TestWait::ConnectionCheckMilliseconds);
    return pressed;
}

void WhiteTransferSteps::ClearEvent(TestWait& wait)
{
    wait.Update([](TestWait::State& state) {
        state.eventSeen = false;
        state.lastEvent = 0;
        state.eventDevice = nullptr;
    });
}

long long WhiteTransferSteps::SerialValue(const QString& serial)
{
    bool isNumber = false;
    const long long value = serial.toLongLong(&isNumber, 10);
    return isNumber ? value : 0;
}
