#pragma once

#include "Tests/TestWait.h"

#include <cstdint>
#include <functional>

class DeviceEventGuard;
class InstructionSheetForwarder;
class SingleTest;

// The wait of a scanning table's mount test (Travo, Travo3): for the instrument on the table,
// then for the user's Continue on the sheet. It reads the table's connection status itself
// before the first wait and after every wake-up, so an instrument mounted before the test
// listened, or an event overwritten by the next one, is seen all the same.
class TableMountWait
{
public:
    // The SDK's connection status of the suite's device; 0 when it is gone.
    using Status = std::function<std::uint32_t()>;

    struct Table
    {
        Status status;
        std::uint32_t mounted; // the status bits of the instrument on the table
        unsigned int gone; // the device event of the suite's device leaving
    };

    // With the test's device events guarded by events until the instrument is found: waits
    // for the instrument, then enables Continue and waits for it. True when the instrument was
    // found; the table gone (status 0 or its event) marks the test as aborting.
    static bool Wait(SingleTest& test, InstructionSheetForwarder& sheet, DeviceEventGuard events,
        const Table& table);

private:
    enum class Outcome { Mounted, Stopped, TableGone };

    static Outcome WaitForMount(TestWait& wait, const Table& table);
    static void DialogEvent(int event, void* context);
};
