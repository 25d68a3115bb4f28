#pragma once

#include "Tests/TestWait.h"

#include <cstdint>
#include <functional>

// The waits of a scanning table's mount test (Travo, Travo3): for the instrument on the table,
// then for the user's Continue. Both read the table's connection status themselves before the
// first wait and after every wake-up, so an instrument mounted before the test listened, or an
// event overwritten by the next one, is seen all the same.
class TableMountWait
{
public:
    // The SDK's connection status of the suite's device; 0 when it is gone.
    using Status = std::function<std::uint32_t()>;

    enum class Outcome { Mounted, Stopped, TableGone };

    // Until the status has all the mounted bits; the table gone (status 0, or the event gone for
    // the suite's device seen by the wait) ends the wait too.
    static Outcome WaitForMount(
        TestWait& wait, const Status& status, std::uint32_t mounted, unsigned int gone);
    // Until the user pressed Continue (recorded in the wait), a stop, or the table gone.
    static TestWait::Outcome WaitForContinue(TestWait& wait, const Status& status);
};
