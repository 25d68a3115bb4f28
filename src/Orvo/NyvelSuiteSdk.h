#pragma once

#include "Sdk/Orvo/NyvelSDK.h"

#include <QString>

#include <cstdint>

// The Orvo SDK's calls that the family's suite makes (Sdk, as HandheldSuite names it).
struct NyvelSuiteSdk
{
    using Device = NYVEL_Device_;

    static constexpr auto GetDevices = &NYVEL_GetDevices;
    static constexpr auto GetConnectionStatus = &NYVEL_GetConnectionStatus;
    static constexpr auto CloseDevice = &NYVEL_CloseDevice;
    static constexpr auto SetGlobalOption = &NYVEL_SetGlobalOption;
    static constexpr std::uint32_t StatusConnected = NYVEL_STATUS_CONNECTED;

    static QString DevicePath(Device* device);
    static QString GlobalOption(const char* key);
};
