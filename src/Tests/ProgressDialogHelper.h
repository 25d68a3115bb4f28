#pragma once

#include "Tests/DeviceEventGuard.h"

#include <functional>

// Opened by a handheld family's calibration step around its calibration: precision calibration
// on and the test's device-event callback installed; on leaving the scope the callback is
// removed, precision calibration is off again through the SDK that turned it on, and the
// lamp-restore progress dialog, if one showed, is closed. The family's test gives its device
// (Dev()) and its event guard (GuardDeviceEvents), and its SDK's option setter.
class ProgressDialogHelper
{
public:
    template <typename Test, typename Device, typename Result>
    ProgressDialogHelper(std::function<void()> closeDialog, Test& test,
        void (*callback)(Device*, unsigned int, void*),
        Result (*setOption)(Device*, const char*, const char*))
        : ProgressDialogHelper(
            std::move(closeDialog),
            [&test, setOption]() -> std::function<void()> {
                Device* device = test.Dev();
                setOption(device, "PrecisionCalibration", "1");
                return [device, setOption] { setOption(device, "PrecisionCalibration", "0"); };
            },
            [&test, callback] { return test.GuardDeviceEvents(callback); })
    {
    }
    ~ProgressDialogHelper();
    ProgressDialogHelper(const ProgressDialogHelper&) = delete;
    ProgressDialogHelper& operator=(const ProgressDialogHelper&) = delete;

private:
    // precisionOn turns precision calibration on and gives what turns it off; it runs before
    // guard registers the callback.
    ProgressDialogHelper(std::function<void()> closeDialog,
        const std::function<std::function<void()>()>& precisionOn,
        const std::function<DeviceEventGuard()>& guard);

    std::function<void()> mCloseDialog;
    std::function<void()> mPrecisionOff;
    DeviceEventGuard mEvents;
};
