#include "Sdk/Orvo/NyvelSDK.h"

// First landing: the interface links; no instrument is simulated yet.

extern "C" {

uint32_t NYVEL_GetDevices(NYVEL_Device_*** devices, uint32_t* count)
{
    if (devices)
        *devices = nullptr;
    if (count)
        *count = 0;
    return NYVEL_OK;
}

uint32_t NYVEL_OpenDevice(NYVEL_Device_*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_CloseDevice(NYVEL_Device_*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_GetConnectionStatus(NYVEL_Device_*)
{
    return 0;
}

uint32_t NYVEL_GetOption(NYVEL_Device_*, const char*, char*, uint32_t*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_SetOption(NYVEL_Device_*, const char*, const char*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_GetGlobalOption(const char*, char*, uint32_t*)
{
    return NYVEL_ERR_INVALID_ARGUMENT;
}

const char* NYVEL_GetGlobalOptionD(const char*)
{
    return "";
}

uint32_t NYVEL_SetGlobalOption(const char*, const char*)
{
    return NYVEL_OK;
}

uint32_t NYVEL_RegisterDeviceEventHandler(NYVEL_DeviceEventHandler, void*)
{
    return NYVEL_OK;
}

uint32_t NYVEL_Calibrate(NYVEL_Device_*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_TriggerMeasurement(NYVEL_Device_*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_GetTriStimulus(NYVEL_Device_*, float*, uint32_t)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_GetSpectrum(NYVEL_Device_*, float*, uint32_t)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_Private(NYVEL_Device_*, uint32_t, void*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_RegisterTableExtensions(void)
{
    return NYVEL_OK;
}

uint32_t NYVEL_GetPosition(NYVEL_Device_*, NYVEL_Point*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_SetPosition(NYVEL_Device_*, NYVEL_Point)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_MoveToHomePosition(NYVEL_Device_*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVEL_Scan(NYVEL_Device_*, NYVEL_Point, NYVEL_Point)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

uint32_t NYVELT_Private(NYVEL_Device_*, uint32_t, void*, void*)
{
    return NYVEL_ERR_DEVICE_NOT_CONNECTED;
}

} // extern "C"
