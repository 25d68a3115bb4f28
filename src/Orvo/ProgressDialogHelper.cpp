#include "Orvo/ProgressDialogHelper.h"

#include "Orvo/NyvelSingleTest.h"

namespace Nyvel {

namespace {

NYVEL_Device_* PrecisionOn(NYVEL_Device_* device)
{
    NYVEL_SetOption(device, "PrecisionCalibration", "1");
    return device;
}

} // namespace

ProgressDialogHelper::ProgressDialogHelper(
    std::function<void()> closeDialog, NyvelSingleTest& test, NYVEL_DeviceEventHandler callback)
    : mCloseDialog(std::move(closeDialog))
    , mDevice(PrecisionOn(test.Dev()))
    , mEvents(test.GuardDeviceEvents(callback))
{
}

ProgressDialogHelper::~ProgressDialogHelper()
{
    // Returns only when no call of the callback is running, so none can open a dialog after
    // it was closed.
    mEvents.Release();
    NYVEL_SetOption(mDevice, "PrecisionCalibration", "0");
    if (mCloseDialog)
        mCloseDialog();
}

} // namespace Nyvel
