#include "Tests/TableMountWait.h"

TableMountWait::Outcome TableMountWait::WaitForMount(
    TestWait& wait, const Status& status, std::uint32_t mounted, unsigned int gone)
{
    const auto isMounted = [mounted](std::uint32_t now) { return (now & mounted) == mounted; };
    const auto waiting = [&status, &isMounted] {
        const std::uint32_t now = status();
        return now != 0 && !isMounted(now);
    };
    for (;;) {
        const std::uint32_t now = status();
        if (isMounted(now))
            return Outcome::Mounted;
        if (now == 0)
            return Outcome::TableGone;
        unsigned int event = 0;
        const auto outcome = wait.WaitFor(
            [&event](TestWait::State& state) {
                if (!state.eventSeen)
                    return false;
                state.eventSeen = false;
                event = state.lastEvent;
                return true;
            },
            TestWait::NoTimeLimit, waiting);
        if (outcome == TestWait::Outcome::Stopped)
            return Outcome::Stopped;
        if (event == gone)
            return Outcome::TableGone;
    }
}

TestWait::Outcome TableMountWait::WaitForContinue(TestWait& wait, const Status& status)
{
    return wait.WaitFor([](TestWait::State& state) { return state.continuePressed; },
        TestWait::NoTimeLimit, [&status] { return status() != 0; });
}
