#pragma once

#include "Sdk/Orvo/NyvelSDK.h"
#include "Tests/DeviceEventGuard.h"

#include <functional>

class NyvelSingleTest;

namespace Nyvel {

// Opened by a calibration step around its calibration: precision calibration on and the
// test's device-event callback installed; on leaving the scope the callback is removed,
// precision calibration is off again and the lamp-restore progress dialog, if one showed, is
// closed.
class ProgressDialogHelper
{
public:
    ProgressDialogHelper(std::function<void()> closeDialog, NyvelSingleTest& test,
        NYVEL_DeviceEventHandler callback);
    ~ProgressDialogHelper();
    ProgressDialogHelper(const ProgressDialogHelper&) = delete;
    ProgressDialogHelper& operator=(const ProgressDialogHelper&) = delete;

private:
    std::function<void()> mCloseDialog;
    NYVEL_Device_* mDevice;
    DeviceEventGuard mEvents;
};

} // namespace Nyvel
