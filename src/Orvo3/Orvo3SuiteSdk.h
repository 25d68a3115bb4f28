#pragma once

#include "Sdk/Orvo3/Orvo3SDK.h"

#include <QString>

#include <cstdint>

// The Orvo3 SDK's calls that the family's suite makes (Sdk, as HandheldSuite names it).
struct Orvo3SuiteSdk
{
    using Device = ORVO3_Device_;

    static constexpr auto GetDevices = &ORVO3_GetDevices;
    static constexpr auto GetConnectionStatus = &ORVO3_GetConnectionStatus;
    static constexpr auto CloseDevice = &ORVO3_CloseDevice;
    static constexpr auto SetGlobalOption = &ORVO3_SetGlobalOption;
    static constexpr std::uint32_t StatusConnected = ORVO3_StatusConnected;

    static QString DevicePath(Device* device);
    static QString GlobalOption(const char* key);
};
