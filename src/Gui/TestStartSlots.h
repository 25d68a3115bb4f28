#pragma once

// The worker's start slot for what the window starts for an instrument model; null where
// nothing can be started for that model. The Service menu enables an entry only where its
// slot is not null.
class TestStartSlots
{
public:
    static const char* Test(int xDeviceType);
    static const char* EmergencyRestore(int xDeviceType);
    static const char* WhiteTransfer(int xDeviceType);
    static const char* LampTest(int xDeviceType);
};
