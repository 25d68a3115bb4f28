#pragma once

/*
 * The C interface of the Orvo3 SDK and of its Travo3 table extension, as the program calls it.
 *
 * Handles: ORVO3_GetDevices lists one ORVO3_Device_ per standalone Orvo3 and one per Travo3
 * table (an Orvo3 plugged into the table's hub is reached through the table's device). The SDK
 * owns the devices; a handle stays valid for the life of the process, also after its instrument
 * left.
 *
 * Results: unsigned 32-bit codes, ORVO3_Success (0) is success. After a failure the global
 * options "LastErrorText" and "LastErrorNumber" describe it.
 *
 * Options are zero-terminated texts, read and written by key: named options by their name
 * ("DevicePath", "SerialNumber", ...), numeric ones by their decimal number, the table's by
 * "ORVO3T_" and the number or name. "DevicePath" is the sysfs path of the Orvo3's USB device
 * (on a table's device: of the Orvo3 on it, empty without one), "ORVO3T_DevicePath" that of the
 * table (empty for a standalone Orvo3). Global options: "SDKVersion", "ORVO3T_SDKVersion",
 * "LastErrorText", "LastErrorNumber", "Reset" := "All" (closes every device and forgets every
 * setting), "ORVO3T_44012" (the paths of the connected tables, separated by ";").
 *
 * Reading an option: *size holds the buffer's size. The value is copied with its terminating
 * zero and ORVO3_Success is returned; when it does not fit, nothing is copied, *size becomes the
 * needed size and ORVO3_BadBuffer is returned. A null buffer writes the needed size into *size.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ORVO3_Device_ ORVO3_Device_;
typedef uint32_t ORVO3_ResultType;
typedef void (*ORVO3_DeviceEventHandler)(ORVO3_Device_* device, unsigned int event, void* context);

enum {
    ORVO3_Success = 0,
    ORVO3_Exception = 1,
    ORVO3_BadBuffer = 2,
    ORVO3_InvalidArgument = 10,
    ORVO3_DeviceNotOpen = 11,
    ORVO3_DeviceNotConnected = 12,
    ORVO3_DeviceAlreadyOpen = 20,
    ORVO3_DeviceInUse = 51,
    ORVO3_DeviceCorrupted = 71
};

// Connection status bits. 15: an Orvo3 mounted on a table, both open.
enum {
    ORVO3_StatusConnected = 0x1, // an Orvo3 is connected
    ORVO3_StatusOpen = 0x2, // the Orvo3 is open (only with 0x1)
    ORVO3_StatusTable = 0x4, // a table is present
    ORVO3_StatusTableOpen = 0x8 // the table is open (only with 0x4)
};

// Device events.
enum {
    ORVO3_EventButtonPressed = 1,
    ORVO3_EventReadyToScan = 2,
    ORVO3_EventAttached = 17,
    ORVO3_EventDisconnected = 18,
    ORVO3_EventTableAttached = 4113,
    ORVO3_EventTableDisconnected = 4114
};

// The list is the SDK's; the handles stay valid while the program runs.
ORVO3_ResultType ORVO3_GetDevices(ORVO3_Device_*** devices, uint32_t* count);
uint32_t ORVO3_GetConnectionStatus(ORVO3_Device_* device);
ORVO3_ResultType ORVO3_OpenDevice(ORVO3_Device_* device);
ORVO3_ResultType ORVO3_CloseDevice(ORVO3_Device_* device);

ORVO3_ResultType ORVO3_GetOption(
    ORVO3_Device_* device, const char* key, char* buffer, uint32_t* size);
ORVO3_ResultType ORVO3_SetOption(ORVO3_Device_* device, const char* key, const char* value);
ORVO3_ResultType ORVO3_GetGlobalOption(const char* key, char* buffer, uint32_t* size);
ORVO3_ResultType ORVO3_SetGlobalOption(const char* key, const char* value);
// The value text, valid until the next call of the SDK.
const char* ORVO3_GetGlobalOptionD(const char* key);

// One handler for all devices, called on an SDK thread; (null, null) removes it and returns only
// when no call of the old handler is running.
ORVO3_ResultType ORVO3_RegisterDeviceEventHandler(ORVO3_DeviceEventHandler handler, void* context);

// Travo3 table extension: makes the table options available; called once at SDK start.
ORVO3_ResultType ORVO3_RegisterTableExtensions(void);

#ifdef __cplusplus
}
#endif
