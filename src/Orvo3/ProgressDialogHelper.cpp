/*
 * Supplies the delegated constructor with two callables: one sets PrecisionCalibration to 1 and
 * returns the function that resets it on the same device, the other guards device events.
 */
#include "Tests/ProgressDialogHelper.h"

#include "Orvo3/Orvo3SingleTest.h"

ProgressDialogHelper::ProgressDialogHelper(std::function<void()> closeDialog, Orvo3SingleTest& test,
    void (*callback)(ORVO3_Device_*, unsigned int, void*))
    : ProgressDialogHelper(
        std::move(closeDialog),
        [&test]() -> std::function<void()> {
            ORVO3_Device_* device = test.Dev();
            ORVO3_SetOption(device, "PrecisionCalibration", "1");
            return [device] { ORVO3_SetOption(device, "PrecisionCalibration", "0"); };
        },
        [&test, callback] { return test.GuardDeviceEvents(callback); })
{
}
