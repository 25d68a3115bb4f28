#include "Tests/ProgressDialogHelper.h"

ProgressDialogHelper::ProgressDialogHelper(std::function<void()> closeDialog,
    const std::function<std::function<void()>()>& precisionOn,
    const std::function<DeviceEventGuard()>& guard)
    : mCloseDialog(std::move(closeDialog))
    , mPrecisionOff(precisionOn())
    , mEvents(guard())
{
}

ProgressDialogHelper::~ProgressDialogHelper()
{
    // Returns only when no call of the callback is running, so none can open a dialog after
    // it was closed.
    mEvents.Release();
    mPrecisionOff();
    if (mCloseDialog)
        mCloseDialog();
}
