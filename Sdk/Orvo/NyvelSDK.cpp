/*
 * Exposes the simulated Orvo SDK and its Travo table extension as C functions. Each one hands its
 * arguments unchanged to a method of the shared OrvoSimulator and returns the result as it comes.
 * Instrument and table calls reach the same object, so both work on one common state. Nothing is
 * checked or stored at this level: null handles, unknown keys and command numbers arrive in the
 * simulator as the caller gave them.
 */
#include "Sdk/Orvo/NyvelSDK.h"

#include "Sdk/Orvo/OrvoSimulator.h"

using Korvel::Sdk::Orvo::OrvoSimulator;

extern "C" {

uint32_t NYVEL_GetDevices(NYVEL_Device_*** devices, uint32_t* count)
{
    return OrvoSimulator::Instance().GetDevices(devices, count);
}

uint32_t NYVEL_OpenDevice(NYVEL_Device_* device)
{
    return OrvoSimulator::Instance().Open(device);
}

uint32_t NYVEL_CloseDevice(NYVEL_Device_* device)
{
    return OrvoSimulator::Instance().Close(device);
}

uint32_t NYVEL_GetConnectionStatus(NYVEL_Device_* device)
{
    return OrvoSimulator::Instance().Status(device);
}

uint32_t NYVEL_GetOption(NYVEL_Device_* device, const char* key, char* buffer, uint32_t* size)
{
    return OrvoSimulator::Instance().GetOption(device, key, buffer, size);
}

uint32_t NYVEL_SetOption(NYVEL_Device_* device, const char* key, const char* value)
{
    return OrvoSimulator::Instance().SetOption(device, key, value);
}

uint32_t NYVEL_GetGlobalOption(const char* key, char* buffer, uint32_t* size)
{
    return OrvoSimulator::Instance().GetGlobalOption(key, buffer, size);
}

// Returns the text itself instead of a result code, so there is no status to tell a failed read
// from an empty value.
const char* NYVEL_GetGlobalOptionD(const char* key)
{
    return OrvoSimulator::Instance().GetGlobalOptionD(key);
}

uint32_t NYVEL_SetGlobalOption(const char* key, const char* value)
{
    return OrvoSimulator::Instance().SetGlobalOption(key, value);
}

// A null handler is passed on, unlike in the Dablo interface, because here registering null is how
// a handler is removed.
uint32_t NYVEL_RegisterDeviceEventHandler(NYVEL_DeviceEventHandler handler, void* context)
{
    return OrvoSimulator::Instance().RegisterHandler(handler, context);
}

uint32_t NYVEL_Calibrate(NYVEL_Device_* device)
{
    return OrvoSimulator::Instance().Calibrate(device);
}

uint32_t NYVEL_TriggerMeasurement(NYVEL_Device_* device)
{
    return OrvoSimulator::Instance().Trigger(device);
}

uint32_t NYVEL_GetTriStimulus(NYVEL_Device_* device, float* values, uint32_t index)
{
    return OrvoSimulator::Instance().GetTriStimulus(device, values, index);
}

uint32_t NYVEL_GetSpectrum(NYVEL_Device_* device, float* spectrum, uint32_t index)
{
    return OrvoSimulator::Instance().GetSpectrum(device, spectrum, index);
}

// The record's type depends on the command and is lost in the void pointer, so a mismatch between
// the two cannot be caught here.
uint32_t NYVEL_Private(NYVEL_Device_* device, uint32_t command, void* record)
{
    return OrvoSimulator::Instance().Private(device, command, record);
}

uint32_t NYVEL_RegisterTableExtensions(void)
{
    return OrvoSimulator::Instance().RegisterTableExtensions();
}

uint32_t NYVEL_GetPosition(NYVEL_Device_* table, NYVEL_Point* position)
{
    return OrvoSimulator::Instance().GetPosition(table, position);
}

uint32_t NYVEL_SetPosition(NYVEL_Device_* table, NYVEL_Point position)
{
    return OrvoSimulator::Instance().SetPosition(table, position);
}

uint32_t NYVEL_MoveToHomePosition(NYVEL_Device_* table)
{
    return OrvoSimulator::Instance().MoveHome(table);
}

uint32_t NYVEL_Scan(NYVEL_Device_* table, NYVEL_Point start, NYVEL_Point end)
{
    return OrvoSimulator::Instance().Scan(table, start, end);
}

// Table commands have a separate entry point with separate input and output blocks, and their
// numbers overlap those of NYVEL_Private: command 1 stores a white base here but reads the
// instrument's information there.
uint32_t NYVELT_Private(NYVEL_Device_* table, uint32_t command, void* in, void* out)
{
    return OrvoSimulator::Instance().TablePrivate(table, command, in, out);
}

} // extern "C"
