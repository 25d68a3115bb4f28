/*
 * Binds the SDK's functions and codes to fixed names, so that shared templates can reach them
 * through a type parameter. The two text readers are only declared here, because they need
 * Orvo3SingleTest, whose own header includes the suite's header and through it this one.
 */
#pragma once

#include "Sdk/Orvo3/Orvo3SDK.h"

#include <QString>

#include <cstdint>

// The Orvo3 SDK's calls and codes that the family's suite and test base use (Sdk, as
// HandheldSuite names it, and HandheldTest's).
struct Orvo3SuiteSdk
{
    using Device = ORVO3_Device_;
    using Handler = ORVO3_DeviceEventHandler;

    static constexpr auto GetDevices = &ORVO3_GetDevices;
    static constexpr auto GetConnectionStatus = &ORVO3_GetConnectionStatus;
    static constexpr auto OpenDevice = &ORVO3_OpenDevice;
    static constexpr auto CloseDevice = &ORVO3_CloseDevice;
    static constexpr auto SetGlobalOption = &ORVO3_SetGlobalOption;
    static constexpr auto GetOption = &ORVO3_GetOption;
    static constexpr auto GetGlobalOption = &ORVO3_GetGlobalOption;
    static constexpr auto RegisterDeviceEventHandler = &ORVO3_RegisterDeviceEventHandler;
    static constexpr std::uint32_t StatusConnected = ORVO3_StatusConnected;
    static constexpr std::uint32_t StatusOpen = ORVO3_StatusOpen;

    // With auto each constant keeps its SDK type, while the event codes below are fixed as
    // unsigned int, the type EventString takes.
    static constexpr auto Success = ORVO3_Success;
    static constexpr auto BadBuffer = ORVO3_BadBuffer;
    static constexpr auto Corrupted = ORVO3_DeviceCorrupted;
    static constexpr auto InUse = ORVO3_DeviceInUse;
    static constexpr unsigned int ButtonPressed = ORVO3_EventButtonPressed;
    static constexpr unsigned int Disconnected = ORVO3_EventDisconnected;

    static QString DevicePath(Device* device);
    static QString GlobalOption(const char* key);
};
