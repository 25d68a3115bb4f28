#include "Orvo/ProgressDialogHelper.h"

namespace Nyvel {

ProgressDialogHelper::ProgressDialogHelper(std::function<void()> closeDialog,
    NYVEL_DeviceEventHandler callback, void* context, NYVEL_Device_* device)
    : mCloseDialog(std::move(closeDialog))
    , mDevice(device)
{
    NYVEL_SetOption(mDevice, "PrecisionCalibration", "1");
    NYVEL_RegisterDeviceEventHandler(callback, context);
}

ProgressDialogHelper::~ProgressDialogHelper()
{
    // Returns only when no call of the callback is running, so none can open a dialog after
    // it was closed.
    NYVEL_RegisterDeviceEventHandler(nullptr, nullptr);
    NYVEL_SetOption(mDevice, "PrecisionCalibration", "0");
    if (mCloseDialog)
        mCloseDialog();
}

} // namespace Nyvel
