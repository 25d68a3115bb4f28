#pragma once

#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Orvo3/Orvo3SingleTest.h"
#include "Orvo3/Orvo3Suite.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Travo3/Orvo3ResultDisposer.h"

#include <cstdint>

class Travo3SuiteWhiteTransfer;

// What the Travo3's tests take from the Orvo3 SDK and its table extension: the calls, codes and
// types that the framework's table shapes are written over.
struct Travo3Table
{
    using Device = ORVO3_Device_;
    using Result = ORVO3_ResultType;
    using SingleTest = Orvo3SingleTest;
    using Suite = Orvo3Suite;
    using Disposer = Orvo3ResultDisposer;
    using Dialog = Orvo3DialogUIHelper;
    using Point = ORVO3_Point;
    using WhiteTransferSuite = Travo3SuiteWhiteTransfer;

    static constexpr std::uint32_t cConnected = ORVO3_StatusConnected;
    static constexpr std::uint32_t cOpen = ORVO3_StatusOpen;
    static constexpr std::uint32_t cTable = ORVO3_StatusTable;
    static constexpr std::uint32_t cTableOpen = ORVO3_StatusTableOpen;
    static constexpr unsigned int cButtonPressed = ORVO3_EventButtonPressed;
    static constexpr unsigned int cInstrumentGone = ORVO3_EventDisconnected;
    // The suite's device leaving, as the mount test hears it.
    static constexpr unsigned int cMountGone = ORVO3_EventDisconnected;
    static constexpr Result cAlreadyOpen = ORVO3_DeviceAlreadyOpen;
    static constexpr int cSpectrumValues = ORVO3_SpectrumValues;
    static constexpr const char* cTablePathKey = "ORVO3T_DevicePath";
    static constexpr const char* cFoilKey = "ORVO3T_EnableElectrostaticFoil";
    static constexpr const char* cHoldKey = "ORVO3T_HoldPosition";
    static constexpr const char* cSdkVersionKey = "ORVO3T_SDKVersion";
    static constexpr const char* cTableSerialKey = "ORVO3T_SerialNumber";
    // A path that names no table fails the step without opening anything.
    static constexpr bool cOpenMissingTable = false;

    static constexpr auto GetDevices = &ORVO3_GetDevices;
    static constexpr auto GetConnectionStatus = &ORVO3_GetConnectionStatus;
    static constexpr auto OpenDevice = &ORVO3_OpenDevice;
    static constexpr auto CloseDevice = &ORVO3_CloseDevice;
    static constexpr auto SetGlobalOption = &ORVO3_SetGlobalOption;
    static constexpr auto GetGlobalOptionD = &ORVO3_GetGlobalOptionD;
    static constexpr auto SetPosition = &ORVO3_SetPosition;
    static constexpr auto GetPosition = &ORVO3_GetPosition;
    static constexpr auto Scan = &ORVO3_Scan;
    static constexpr auto SetOption = &ORVO3_SetOption;
    static constexpr auto Calibrate = &ORVO3_Calibrate;
    static constexpr auto TriggerMeasurement = &ORVO3_TriggerMeasurement;
    static constexpr auto GetSpectrum = &ORVO3_GetSpectrum;
    static constexpr auto GetTriStimulus = &ORVO3_GetTriStimulus;
    static constexpr auto MoveToHomePosition = &ORVO3_MoveToHomePosition;
    static Result StoreWhiteBase(Device* table, float* spectrum);

    // The SDK's error text, then the failed verdict when the call was refused.
    static bool Check(SingleTest& test, Result result);
    // The call's verdict, then the SDK's error text.
    static bool Verdict(SingleTest& test, Result result);
};
