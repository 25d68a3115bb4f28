/*
 * Gathers the SDK's functions, status flags, result codes and event numbers as static constants of
 * one type, so that shared code can take the type and call the SDK through it. It holds no
 * instance data; the two QString lookups at the end are the only functions with code of their own.
 */
#pragma once

#include "Sdk/Orvo/NyvelSDK.h"

#include <QString>

#include <cstdint>

// The Orvo SDK's calls and codes that the family's suite and test base use (Sdk, as
// HandheldSuite names it, and HandheldTest's).
struct NyvelSuiteSdk
{
    using Device = NYVEL_Device_;
    using Handler = NYVEL_DeviceEventHandler;

    static constexpr auto GetDevices = &NYVEL_GetDevices;
    static constexpr auto GetConnectionStatus = &NYVEL_GetConnectionStatus;
    static constexpr auto OpenDevice = &NYVEL_OpenDevice;
    static constexpr auto CloseDevice = &NYVEL_CloseDevice;
    static constexpr auto SetGlobalOption = &NYVEL_SetGlobalOption;
    static constexpr auto GetOption = &NYVEL_GetOption;
    static constexpr auto GetGlobalOption = &NYVEL_GetGlobalOption;
    static constexpr auto RegisterDeviceEventHandler = &NYVEL_RegisterDeviceEventHandler;
    // Flags within one status word: test with &, as NyvelTestRestore does for the connection, not
    // with ==.
    static constexpr std::uint32_t StatusConnected = NYVEL_STATUS_CONNECTED;
    static constexpr std::uint32_t StatusOpen = NYVEL_STATUS_OPEN;

    static constexpr auto Success = NYVEL_OK;
    static constexpr auto BadBuffer = NYVEL_ERR_BAD_BUFFER;
    static constexpr auto Corrupted = NYVEL_ERR_CORRUPTED;
    static constexpr auto InUse = NYVEL_ERR_IN_USE;
    static constexpr unsigned int ButtonPressed = NYVEL_EVENT_BUTTON_PRESSED;
    static constexpr unsigned int Disconnected = NYVEL_EVENT_ORVO_DISCONNECTED;

    static QString DevicePath(Device* device);
    static QString GlobalOption(const char* key);
};
