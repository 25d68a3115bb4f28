/*
 * Ties a device-event registration to an object's lifetime through one stored callable, which is
 * empty once nothing is left to unregister.
 */
#include "Tests/DeviceEventGuard.h"

#include "Tests/TestWait.h"

#include <utility>

DeviceEventGuard::DeviceEventGuard(TestWait& xWait, const Call& xRegister, Call xUnregister)
    : mUnregister(std::move(xUnregister))
{
    xWait.Update([](TestWait::State& state) {
        state.eventSeen = false;
        state.lastEvent = 0;
        state.eventDevice = nullptr;
    });
    xRegister();
}

DeviceEventGuard::~DeviceEventGuard()
{
    Release();
}

DeviceEventGuard::DeviceEventGuard(DeviceEventGuard&& xOther) noexcept
    : mUnregister(std::exchange(xOther.mUnregister, {}))
{
}

DeviceEventGuard& DeviceEventGuard::operator=(DeviceEventGuard&& xOther) noexcept
{
    if (this != &xOther) {
        Release();
        mUnregister = std::exchange(xOther.mUnregister, {});
    }
    return *this;
}

void DeviceEventGuard::Release()
{
    // The member is emptied before the call, so a second Release, or the destructor after it,
    // finds nothing to run.
    if (const Call unregister = std::exchange(mUnregister, {}))
        unregister();
}
