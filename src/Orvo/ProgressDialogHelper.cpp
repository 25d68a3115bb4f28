/*
 * Delegates to a constructor taking functions: one switches precision calibration on and returns
 * its undo, one installs the event guard.
 */
#include "Tests/ProgressDialogHelper.h"

#include "Orvo/NyvelSingleTest.h"

ProgressDialogHelper::ProgressDialogHelper(std::function<void()> closeDialog, NyvelSingleTest& test,
    void (*callback)(NYVEL_Device_*, unsigned int, void*))
    : ProgressDialogHelper(
        std::move(closeDialog),
        [&test]() -> std::function<void()> {
            // The undo holds this pointer itself, so it reaches the same device.
            NYVEL_Device_* device = test.Dev();
            NYVEL_SetOption(device, "PrecisionCalibration", "1");
            return [device] { NYVEL_SetOption(device, "PrecisionCalibration", "0"); };
        },
        [&test, callback] { return test.GuardDeviceEvents(callback); })
{
}
