#pragma once

#include <functional>

class TestWait;

// A test's SDK device-event callback for as long as the guard lives. It forgets the wait's
// last event first and registers the callback after that, so only events from now on count;
// leaving the scope (or Release) unregisters it. The family's unregister must return only when
// no call of the callback is still running, as the SDKs' unregistering does, so the test may
// go right after. It takes the family's calls as callables, so it fits every SDK.
class DeviceEventGuard
{
public:
    using Call = std::function<void()>;

    DeviceEventGuard(TestWait& xWait, const Call& xRegister, Call xUnregister);
    ~DeviceEventGuard();
    DeviceEventGuard(DeviceEventGuard&& xOther) noexcept;
    DeviceEventGuard& operator=(DeviceEventGuard&& xOther) noexcept;
    DeviceEventGuard(const DeviceEventGuard&) = delete;
    DeviceEventGuard& operator=(const DeviceEventGuard&) = delete;

    // Unregisters now; leaving the scope then does nothing more.
    void Release();

private:
    Call mUnregister;
};
