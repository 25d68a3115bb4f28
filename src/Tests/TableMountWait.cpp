/*
 * Holds a mount test until the instrument is on the table and then until the user presses
 * Continue. Both phases sleep in the test's TestWait. The table's status decides whether the
 * instrument is there; an event only wakes the loop or tells that the table is gone.
 */
#include "Tests/TableMountWait.h"

#include "Tests/DeviceEventGuard.h"
#include "Tests/InstructionSheetForwarder.h"
#include "Tests/SingleTest.h"

namespace {

// The pause after Continue, before the instrument is opened.
constexpr long cAfterContinueMilliseconds = 200;

} // namespace

bool TableMountWait::Wait(
    SingleTest& test, InstructionSheetForwarder& sheet, DeviceEventGuard events, const Table& table)
{
    TestWait& wait = *test.Wait();
    const Outcome outcome = WaitForMount(wait, table);
    // Events are not needed after this: the second wait notices a lost table by its status.
    events.Release();
    if (outcome == Outcome::TableGone)
        test.Abort();
    if (outcome != Outcome::Mounted)
        return false;

    sheet.SetCallbackFunction(&TableMountWait::DialogEvent, &test);
    // Cleared before the button is enabled; the other way round, a quick press could be lost.
    wait.Update([](TestWait::State& state) { state.continuePressed = false; });
    sheet.SetEnableContinueButton(true);
    const auto confirmed
        = wait.WaitFor([](TestWait::State& state) { return state.continuePressed; },
            TestWait::NoTimeLimit, [&table] { return table.status() != 0; });
    // Takes the pointer to the test back from the sheet before returning.
    sheet.SetCallbackFunction(nullptr, nullptr);
    if (confirmed == TestWait::Outcome::Disconnected)
        test.Abort();
    // The condition is never true, so this is a pause that a stop can still end early.
    if (confirmed == TestWait::Outcome::Done)
        wait.WaitFor([](TestWait::State&) { return false; }, cAfterContinueMilliseconds);
    // True also when the second wait ended by a stop or a lost table.
    return true;
}

TableMountWait::Outcome TableMountWait::WaitForMount(TestWait& wait, const Table& table)
{
    // All bits must be set: with a mask of 3, status 1 is not mounted, 7 is.
    const auto isMounted
        = [&table](std::uint32_t now) { return (now & table.mounted) == table.mounted; };
    // Turns false both when the instrument is mounted and when the table is gone; the next pass
    // reads the status to tell which.
    const auto waiting = [&table, &isMounted] {
        const std::uint32_t now = table.status();
        return now != 0 && !isMounted(now);
    };
    for (;;) {
        const std::uint32_t now = table.status();
        if (isMounted(now))
            return Outcome::Mounted;
        if (now == 0)
            return Outcome::TableGone;
        unsigned int event = 0;
        const auto outcome = wait.WaitFor(
            [&event](TestWait::State& state) {
                if (!state.eventSeen)
                    return false;
                // Consumed here, so that one event does not end the next wait too.
                state.eventSeen = false;
                event = state.lastEvent;
                return true;
            },
            TestWait::NoTimeLimit, waiting);
        if (outcome == TestWait::Outcome::Stopped)
            return Outcome::Stopped;
        if (event == table.gone)
            return Outcome::TableGone;
    }
}

// Continue is recorded in the wait by the sheet's forwarder; this only wakes the wait.
void TableMountWait::DialogEvent(int, void* context)
{
    if (context)
        static_cast<SingleTest*>(context)->Wait()->Update([](TestWait::State&) {});
}
