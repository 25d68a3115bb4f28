#pragma once

#include "Orvo/NyvelSingleTest.h"
#include "Tests/EmissionDialog.h"

#include "Sdk/Orvo/NyvelSDK.h"

#include <QString>

// What the Orvo brings to the shapes that both handheld families share: its test base, SDK
// calls, codes and emission dialog, and how its tests record a refused SDK call.
struct NyvelHandheld
{
    using Test = NyvelSingleTest;
    using Device = NYVEL_Device_;

    static constexpr unsigned int Success = NYVEL_OK;
    static constexpr unsigned int NotOnWhiteTile = NYVEL_ERR_NOT_ON_WHITE_TILE;
    static constexpr unsigned int UsbPowerProblem = NYVEL_ERR_USB_POWER;
    static constexpr unsigned int NotMoved = NYVEL_ERR_NOT_MOVED;
    static constexpr unsigned int ButtonPressed = NYVEL_EVENT_BUTTON_PRESSED;
    static constexpr unsigned int Disconnected = NYVEL_EVENT_ORVO_DISCONNECTED;
    static constexpr EmissionDialog::DeviceType Dialog = EmissionDialog::OrvoE;

    static bool Connected(const Test& test) { return test.IsOrvoOpen(); }
    static unsigned int SetOption(Device* device, const char* key, const char* value)
    {
        return NYVEL_SetOption(device, key, value);
    }
    static void SetGlobalOption(const char* key, const char* value)
    {
        NYVEL_SetGlobalOption(key, value);
    }
    static unsigned int Calibrate(Device* device) { return NYVEL_Calibrate(device); }
    static unsigned int TriggerMeasurement(Device* device)
    {
        return NYVEL_TriggerMeasurement(device);
    }
    static unsigned int GetTriStimulus(Device* device, float (&xyz)[3])
    {
        return NYVEL_GetTriStimulus(device, xyz, 0);
    }

    // A refused call: the failed verdict, then the SDK's error for the developer. True when
    // the call succeeded.
    static bool Check(Test& test, unsigned int result)
    {
        return result == NYVEL_OK || test.SdkFailure();
    }
    // After a verdict of its own: the SDK's error when the call was refused.
    static void AppendErrorAfterVerdict(Test& test, bool passed)
    {
        if (!passed)
            test.AppendStepString(QString(), Test::SdkErrorDetail());
    }
};
