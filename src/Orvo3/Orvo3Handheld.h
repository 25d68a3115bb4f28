#pragma once

#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/EmissionDialog.h"

#include "Sdk/Orvo3/Orvo3SDK.h"

// What the Orvo3 brings to the shapes that both handheld families share: its test base, SDK
// calls, codes and emission dialog, and how its tests record a refused SDK call.
struct Orvo3Handheld
{
    using Test = Orvo3SingleTest;
    using Device = ORVO3_Device_;

    static constexpr unsigned int Success = ORVO3_Success;
    static constexpr unsigned int NotOnWhiteTile = 54;
    static constexpr unsigned int UsbPowerProblem = ORVO3_UsbPowerProblem;
    static constexpr unsigned int NotMoved = ORVO3_DeviceNotMoved;
    static constexpr unsigned int ButtonPressed = ORVO3_EventButtonPressed;
    static constexpr unsigned int Disconnected = ORVO3_EventDisconnected;
    static constexpr EmissionDialog::DeviceType Dialog = EmissionDialog::Orvo3;

    static bool Connected(const Test& test) { return test.IsOrvo3Open(); }
    static unsigned int SetOption(Device* device, const char* key, const char* value)
    {
        return ORVO3_SetOption(device, key, value);
    }
    static void SetGlobalOption(const char* key, const char* value)
    {
        ORVO3_SetGlobalOption(key, value);
    }
    static unsigned int Calibrate(Device* device) { return ORVO3_Calibrate(device); }
    static unsigned int TriggerMeasurement(Device* device)
    {
        return ORVO3_TriggerMeasurement(device);
    }
    static unsigned int GetTriStimulus(Device* device, float (&xyz)[3])
    {
        return ORVO3_GetTriStimulus(device, xyz, 0);
    }

    // After every call the SDK's error text for the developer when it has one, then on a
    // refusal the failed verdict. True when the call succeeded.
    static bool Check(Test& test, unsigned int result)
    {
        return test.CallCheck(ORVO3_ResultType(result));
    }
    // After a verdict of its own: the SDK's error text when it has one.
    static void AppendErrorAfterVerdict(Test& test, bool) { test.AppendSdkErrorText(); }
};
