#pragma once

#include "Orvo/NyvelDialogUIHelper.h"
#include "Orvo/NyvelSingleTest.h"
#include "Orvo/NyvelSuite.h"
#include "Sdk/Orvo/NyvelSDK.h"
#include "Travo/NyvelResultDisposer.h"

#include <cstdint>

class TravoSuiteWhiteTransfer;

// What the Travo's tests take from the Orvo SDK and its table extension: the calls, codes and
// types that the framework's table shapes are written over.
struct TravoTable
{
    using Device = NYVEL_Device_;
    using Result = std::uint32_t;
    using SingleTest = NyvelSingleTest;
    using Suite = NyvelSuite;
    using Disposer = NyvelResultDisposer;
    using Dialog = NyvelDialogUIHelper;
    using Point = NYVEL_Point;
    using WhiteTransferSuite = TravoSuiteWhiteTransfer;

    static constexpr std::uint32_t cConnected = NYVEL_STATUS_CONNECTED;
    static constexpr std::uint32_t cOpen = NYVEL_STATUS_OPEN;
    static constexpr std::uint32_t cTable = NYVEL_STATUS_TABLE;
    static constexpr std::uint32_t cTableOpen = NYVEL_STATUS_TABLE_OPEN;
    static constexpr unsigned int cButtonPressed = NYVEL_EVENT_BUTTON_PRESSED;
    static constexpr unsigned int cInstrumentGone = NYVEL_EVENT_ORVO_DISCONNECTED;
    // The suite's device leaving, as the mount test hears it.
    static constexpr unsigned int cMountGone = NYVEL_EVENT_TABLE_DISCONNECTED;
    static constexpr Result cAlreadyOpen = NYVEL_ERR_ALREADY_OPEN;
    static constexpr int cSpectrumValues = NYVEL_SPECTRUM_VALUES;
    static constexpr const char* cTablePathKey = "NYVELT_DevicePath";
    static constexpr const char* cFoilKey = "NYVELT_EnableElectrostaticFoil";
    static constexpr const char* cHoldKey = "NYVELT_HoldPosition";
    static constexpr const char* cSdkVersionKey = "NYVELT_SDKVersion";
    static constexpr const char* cTableSerialKey = "NYVELT_SerialNumber";
    // A path that names no table is judged by the open's own texts.
    static constexpr bool cOpenMissingTable = true;

    static constexpr auto GetDevices = &NYVEL_GetDevices;
    static constexpr auto GetConnectionStatus = &NYVEL_GetConnectionStatus;
    static constexpr auto OpenDevice = &NYVEL_OpenDevice;
    static constexpr auto CloseDevice = &NYVEL_CloseDevice;
    static constexpr auto SetGlobalOption = &NYVEL_SetGlobalOption;
    static constexpr auto GetGlobalOptionD = &NYVEL_GetGlobalOptionD;
    static constexpr auto SetPosition = &NYVEL_SetPosition;
    static constexpr auto GetPosition = &NYVEL_GetPosition;
    static constexpr auto Scan = &NYVEL_Scan;
    static constexpr auto SetOption = &NYVEL_SetOption;
    static constexpr auto Calibrate = &NYVEL_Calibrate;
    static constexpr auto TriggerMeasurement = &NYVEL_TriggerMeasurement;
    static constexpr auto GetSpectrum = &NYVEL_GetSpectrum;
    static constexpr auto GetTriStimulus = &NYVEL_GetTriStimulus;
    static constexpr auto MoveToHomePosition = &NYVEL_MoveToHomePosition;
    static Result StoreWhiteBase(Device* table, float* spectrum);

    // A refused call ends the line with the failed verdict and the SDK's last error.
    static bool Check(SingleTest& test, Result result);
    // The call's verdict ends the line.
    static bool Verdict(SingleTest& test, Result result);
};
