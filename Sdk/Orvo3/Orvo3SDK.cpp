/*
 * Gives the SDK's C functions their bodies: each passes its arguments unchanged to the one
 * Orvo3Simulator and hands back what that returns. No state, check or lock is kept here, so
 * handles, null pointers and concurrent calls are dealt with behind Instance(). The simulator is
 * constructed on the first use of Instance(), so no separate start call is needed.
 */
#include "Sdk/Orvo3/Orvo3SDK.h"

#include "Sdk/Orvo3/Orvo3Simulator.h"

using Korvel::Sdk::Orvo3::Orvo3Simulator;

extern "C" {

ORVO3_ResultType ORVO3_GetDevices(ORVO3_Device_*** devices, uint32_t* count)
{
    return Orvo3Simulator::Instance().GetDevices(devices, count);
}

uint32_t ORVO3_GetConnectionStatus(ORVO3_Device_* device)
{
    // The result is a set of status bits, not a result code: 0 also stands for an unknown handle
    // here, while 0 from ORVO3_OpenDevice is success.
    return Orvo3Simulator::Instance().Status(device);
}

ORVO3_ResultType ORVO3_OpenDevice(ORVO3_Device_* device)
{
    return Orvo3Simulator::Instance().Open(device);
}

ORVO3_ResultType ORVO3_CloseDevice(ORVO3_Device_* device)
{
    return Orvo3Simulator::Instance().Close(device);
}

ORVO3_ResultType ORVO3_GetOption(
    ORVO3_Device_* device, const char* key, char* buffer, uint32_t* size)
{
    return Orvo3Simulator::Instance().GetOption(device, key, buffer, size);
}

ORVO3_ResultType ORVO3_SetOption(ORVO3_Device_* device, const char* key, const char* value)
{
    return Orvo3Simulator::Instance().SetOption(device, key, value);
}

ORVO3_ResultType ORVO3_GetGlobalOption(const char* key, char* buffer, uint32_t* size)
{
    return Orvo3Simulator::Instance().GetGlobalOption(key, buffer, size);
}

ORVO3_ResultType ORVO3_SetGlobalOption(const char* key, const char* value)
{
    return Orvo3Simulator::Instance().SetGlobalOption(key, value);
}

const char* ORVO3_GetGlobalOptionD(const char* key)
{
    return Orvo3Simulator::Instance().GetGlobalOptionD(key);
}

ORVO3_ResultType ORVO3_RegisterDeviceEventHandler(ORVO3_DeviceEventHandler handler, void* context)
{
    return Orvo3Simulator::Instance().RegisterHandler(handler, context);
}

ORVO3_ResultType ORVO3_Calibrate(ORVO3_Device_* device)
{
    return Orvo3Simulator::Instance().Calibrate(device);
}

ORVO3_ResultType ORVO3_TriggerMeasurement(ORVO3_Device_* device)
{
    return Orvo3Simulator::Instance().Trigger(device);
}

ORVO3_ResultType ORVO3_GetTriStimulus(ORVO3_Device_* device, float* values, uint32_t index)
{
    return Orvo3Simulator::Instance().GetTriStimulus(device, values, index);
}

ORVO3_ResultType ORVO3_GetSpectrum(ORVO3_Device_* device, float* spectrum, uint32_t index)
{
    // No length is passed, so the caller must provide room for ORVO3_SpectrumValues floats, 36
    // values or 144 bytes; ORVO3_GetTriStimulus needs room for three.
    return Orvo3Simulator::Instance().GetSpectrum(device, spectrum, index);
}

ORVO3_ResultType ORVO3_Private(ORVO3_Device_* device, uint32_t command, void* record)
{
    // The command alone tells which structure the untyped pointer leads to, for example 3 for an
    // ORVO3_PRI_RawMeasure of 80 bytes. The compiler cannot catch a wrong pair.
    return Orvo3Simulator::Instance().Private(device, command, record);
}

ORVO3_ResultType ORVO3_RegisterTableExtensions(void)
{
    return Orvo3Simulator::Instance().RegisterTableExtensions();
}

ORVO3_ResultType ORVO3_GetPosition(ORVO3_Device_* table, ORVO3_Point* position)
{
    return Orvo3Simulator::Instance().GetPosition(table, position);
}

ORVO3_ResultType ORVO3_SetPosition(ORVO3_Device_* table, ORVO3_Point position)
{
    return Orvo3Simulator::Instance().SetPosition(table, position);
}

ORVO3_ResultType ORVO3_MoveToHomePosition(ORVO3_Device_* table)
{
    return Orvo3Simulator::Instance().MoveHome(table);
}

ORVO3_ResultType ORVO3_Scan(ORVO3_Device_* table, ORVO3_Point start, ORVO3_Point end)
{
    return Orvo3Simulator::Instance().Scan(table, start, end);
}

ORVO3_ResultType ORVO3T_Private(ORVO3_Device_* table, uint32_t command, void* record)
{
    // Commands are numbered apart from those of ORVO3_Private: 1 stores a white base here but
    // reads the instrument's information there.
    return Orvo3Simulator::Instance().TablePrivate(table, command, record);
}

} // extern "C"
