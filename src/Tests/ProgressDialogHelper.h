#pragma once

#include "Tests/DeviceEventGuard.h"

#include <functional>

class NyvelSingleTest;
class Orvo3SingleTest;
struct NYVEL_Device_;
struct ORVO3_Device_;

// Opened by a handheld family's calibration step around its calibration: precision calibration
// on and the test's device-event callback installed; on leaving the scope the callback is
// removed, precision calibration is off again through the SDK that turned it on, and the
// lamp-restore progress dialog, if one showed, is closed. Each family defines its constructor
// with its own code, so neither includes the other's SDK.
class ProgressDialogHelper
{
public:
    ProgressDialogHelper(std::function<void()> closeDialog, NyvelSingleTest& test,
        void (*callback)(NYVEL_Device_*, unsigned int, void*));
    ProgressDialogHelper(std::function<void()> closeDialog, Orvo3SingleTest& test,
        void (*callback)(ORVO3_Device_*, unsigned int, void*));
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
