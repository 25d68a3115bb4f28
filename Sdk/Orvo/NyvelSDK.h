#pragma once

/*
 * The C interface of the Orvo SDK and of its Travo table extension.
 *
 * Handles: NYVEL_GetDevices lists every instrument the SDK sees on the USB bus, one
 * NYVEL_Device_ per standalone Orvo and one per Travo table (an Orvo mounted on a table, that is
 * plugged into the table's hub, is reached through the table's device). The SDK owns the
 * devices; a handle stays valid for the life of the process, also after its instrument left.
 *
 * Results: unsigned 32-bit codes, NYVEL_OK (0) is success. After a failure the global options
 * "LastErrorText" and "LastErrorNumber" describe it.
 *
 * Options are zero-terminated texts, read and written by key:
 *   - named options by their name ("SerialNumber", "MeasurementMode", "DevicePath", ...);
 *   - numeric options by their decimal number ("3012", "28001");
 *   - table options by "NYVELT_" and the number or name ("NYVELT_44402", "NYVELT_DevicePath").
 * "DevicePath" (a table's "NYVELT_DevicePath") is the sysfs path of the instrument's USB device.
 * Global options: "LastErrorText", "LastErrorNumber", "SDKVersion", "NYVELT_SDKVersion",
 * "Reset" := "All" (closes every device and forgets every setting), "NYVELT_44012" (the paths
 * of the connected tables, separated by ";"), "NYVELT_44016" := an Orvo path selects it, then
 * "NYVELT_44015" is the path of the table it is mounted on.
 *
 * Reading an option: *size holds the buffer's size. The value is copied with its terminating
 * zero and NYVEL_OK is returned; when it does not fit, nothing is copied, *size becomes the
 * needed size and NYVEL_ERR_BAD_BUFFER is returned. A null buffer writes the needed size into
 * *size and returns NYVEL_OK.
 *
 * Device events reach the one registered handler on a thread of the SDK, with the registered
 * context. Registering replaces the handler; NYVEL_RegisterDeviceEventHandler(NULL, NULL)
 * removes it. Both return only when no call of the previous handler is still running (unless
 * called from inside the handler itself).
 *
 * NYVEL_Private records are plain structures in the processor's byte order; their first field
 * is the record's size in bytes, set by the caller.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NYVEL_Device_ NYVEL_Device_;

/* A table position, in table coordinates. */
typedef struct NYVEL_Point
{
    float x;
    float y;
} NYVEL_Point;

typedef void (*NYVEL_DeviceEventHandler)(NYVEL_Device_* device, unsigned int event, void* context);

/* Result codes. */
enum {
    NYVEL_OK = 0,
    NYVEL_ERR_EXCEPTION = 1,
    NYVEL_ERR_BAD_BUFFER = 2,
    NYVEL_ERR_INVALID_ARGUMENT = 10,
    NYVEL_ERR_DEVICE_NOT_OPEN = 11,
    NYVEL_ERR_DEVICE_NOT_CONNECTED = 12,
    NYVEL_ERR_NOT_CALIBRATED = 13,
    NYVEL_ERR_NO_DATA = 14,
    NYVEL_ERR_NO_MEASUREMODE = 15,
    NYVEL_ERR_NO_REFERENCE_CHART_LINE = 17,
    NYVEL_ERR_NO_SUBSTRATE_WHITE = 18,
    NYVEL_ERR_ALREADY_OPEN = 20,
    NYVEL_ERR_IN_USE = 51,
    NYVEL_ERR_COMMUNICATION = 52,
    NYVEL_ERR_USB_POWER = 53,
    NYVEL_ERR_NOT_ON_WHITE_TILE = 54,
    NYVEL_ERR_STRIP_RECOGNITION = 60,
    NYVEL_ERR_CHART_CORRELATION = 61,
    NYVEL_ERR_INSUFFICIENT_MOVEMENT = 62,
    NYVEL_ERR_EXCESSIVE_MOVEMENT = 63,
    NYVEL_ERR_EARLY_SCAN_START = 64,
    NYVEL_ERR_USER_TIMEOUT = 65,
    NYVEL_ERR_INCOMPLETE_SCAN = 66,
    NYVEL_ERR_NOT_MOVED = 67,
    NYVEL_ERR_CORRUPTED = 71,
    NYVEL_ERR_WAVELENGTH_SHIFT = 72,
    NYVEL_ERR_BUTTON_PRESSED = 1000,
    NYVEL_ERR_BUTTON_NOT_PRESSED = 1001,
    NYVEL_ERR_POSITION_NOT_REACHED = 2002,
    NYVEL_ERR_ILLEGAL_POSITION = 2003,
    NYVEL_ERR_NOT_MOUNTED = 2004,
    NYVEL_ERR_WHITE_TILE_DIRTY = 2005,
    NYVEL_ERR_SDK_VERSION = 2006
};

/* Device events. */
enum {
    NYVEL_EVENT_BUTTON_PRESSED = 1,
    NYVEL_EVENT_READY_TO_SCAN = 2,
    NYVEL_EVENT_LAMP_RESTORE = 3, /* restoring the standard lamp conditions has begun */
    NYVEL_EVENT_ORVO_ATTACHED = 17,
    NYVEL_EVENT_ORVO_DISCONNECTED = 18,
    NYVEL_EVENT_TABLE_ATTACHED = 4113,
    NYVEL_EVENT_TABLE_DISCONNECTED = 4114
};

/* Connection status bits. 15: an Orvo mounted on a table, both open. */
enum {
    NYVEL_STATUS_CONNECTED = 0x1, /* an Orvo is connected */
    NYVEL_STATUS_OPEN = 0x2, /* the Orvo is open (only with 0x1) */
    NYVEL_STATUS_TABLE = 0x4, /* a table is present */
    NYVEL_STATUS_TABLE_OPEN = 0x8 /* the table is open (only with 0x4) */
};

/* NYVEL_Private commands. */
enum { NYVEL_PRI_INFORMATION = 1, NYVEL_PRI_MEMORY_READ = 2, NYVEL_PRI_RAW_MEASURE = 3 };

/* NYVELT_Private commands. */
enum { NYVELT_PRI_WHITE_BASE = 1 };

enum {
    NYVEL_SPECTRUM_VALUES = 36, /* 380 nm to 730 nm in steps of 10 nm */
    NYVEL_RAW_PIXELS = 134 /* int32 values of one raw sensor readout */
};

/* Command 1: the instrument's information, 48 bytes. */
typedef struct NYVEL_PRI_Information
{
    uint32_t size; /* 48 */
    uint16_t firmwareVersion;
    uint8_t reserved6[12];
    uint8_t chipId[8]; /* at 18 */
    uint8_t reserved26[2];
    uint32_t tickDuration; /* at 28 */
    uint32_t darkPixels;
    uint32_t brightPixels;
    uint32_t minimalIntegrationTickCount;
    uint32_t memorySize; /* at 44: bytes of the memory image */
} NYVEL_PRI_Information;

/* Command 2: read the memory image from its start, 24 bytes. */
typedef struct NYVEL_PRI_MemoryRead
{
    uint32_t size; /* 24 */
    uint32_t length; /* bytes wanted */
    uint8_t* buffer; /* at 8: at least length bytes */
    uint32_t* bytesRead; /* at 16: out */
} NYVEL_PRI_MemoryRead;

/* Command 3: raw sensor readouts and ruler positions, 80 bytes. */
typedef struct NYVEL_PRI_RawMeasure
{
    uint32_t size; /* 80 */
    float integrationTime; /* seconds */
    uint32_t reserved8;
    uint8_t flags[5]; /* at 12 to 16; 0 0 0 0 0 raw readouts, 0 1 0 1 1 ruler positions */
    uint8_t reserved17[7];
    uint32_t* count; /* at 24: readouts wanted */
    uint32_t rawCapacity; /* at 32: int32 values the raw buffer holds */
    uint32_t reserved36;
    int32_t* raw; /* at 40: NYVEL_RAW_PIXELS values per readout */
    uint32_t* out; /* at 48: out value, may be null */
    uint32_t positionCapacity; /* at 56: floats the position buffer holds */
    uint32_t reserved60;
    float* positions; /* at 64: ruler positions in metres */
    uint32_t* positionsWritten; /* at 72: out */
} NYVEL_PRI_RawMeasure;

/* NYVELT_Private command 1: store a new white base in the table, 16 bytes. */
typedef struct NYVELT_PRI_WhiteBase
{
    int32_t size; /* 16 */
    uint32_t reserved4;
    float* whiteSpectrum; /* at 8: NYVEL_SPECTRUM_VALUES values */
} NYVELT_PRI_WhiteBase;

/* Orvo SDK */
uint32_t NYVEL_GetDevices(NYVEL_Device_*** devices, uint32_t* count);
uint32_t NYVEL_OpenDevice(NYVEL_Device_* device);
uint32_t NYVEL_CloseDevice(NYVEL_Device_* device);
uint32_t NYVEL_GetConnectionStatus(NYVEL_Device_* device);
uint32_t NYVEL_GetOption(NYVEL_Device_* device, const char* key, char* buffer, uint32_t* size);
uint32_t NYVEL_SetOption(NYVEL_Device_* device, const char* key, const char* value);
uint32_t NYVEL_GetGlobalOption(const char* key, char* buffer, uint32_t* size);
/* The value text itself, valid until the option changes; an empty text for an unknown key. */
const char* NYVEL_GetGlobalOptionD(const char* key);
uint32_t NYVEL_SetGlobalOption(const char* key, const char* value);
uint32_t NYVEL_RegisterDeviceEventHandler(NYVEL_DeviceEventHandler handler, void* context);
/* Calibrates the current measurement mode on the white tile. */
uint32_t NYVEL_Calibrate(NYVEL_Device_* device);
uint32_t NYVEL_TriggerMeasurement(NYVEL_Device_* device);
/* The last measurement in the colour space of "ColorSpaceDescription.Type"; index 0. */
uint32_t NYVEL_GetTriStimulus(NYVEL_Device_* device, float* values, uint32_t index);
uint32_t NYVEL_GetSpectrum(NYVEL_Device_* device, float* spectrum, uint32_t index);
uint32_t NYVEL_Private(NYVEL_Device_* device, uint32_t command, void* record);

/* Travo table extension */
uint32_t NYVEL_RegisterTableExtensions(void);
uint32_t NYVEL_GetPosition(NYVEL_Device_* table, NYVEL_Point* position);
uint32_t NYVEL_SetPosition(NYVEL_Device_* table, NYVEL_Point position);
uint32_t NYVEL_MoveToHomePosition(NYVEL_Device_* table);
uint32_t NYVEL_Scan(NYVEL_Device_* table, NYVEL_Point start, NYVEL_Point end);
uint32_t NYVELT_Private(NYVEL_Device_* table, uint32_t command, void* in, void* out);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(NYVEL_PRI_Information) == 48 && offsetof(NYVEL_PRI_Information, chipId) == 18
    && offsetof(NYVEL_PRI_Information, tickDuration) == 28
    && offsetof(NYVEL_PRI_Information, memorySize) == 44);
static_assert(sizeof(NYVEL_PRI_MemoryRead) == 24 && offsetof(NYVEL_PRI_MemoryRead, buffer) == 8
    && offsetof(NYVEL_PRI_MemoryRead, bytesRead) == 16);
static_assert(sizeof(NYVEL_PRI_RawMeasure) == 80 && offsetof(NYVEL_PRI_RawMeasure, flags) == 12
    && offsetof(NYVEL_PRI_RawMeasure, count) == 24
    && offsetof(NYVEL_PRI_RawMeasure, rawCapacity) == 32
    && offsetof(NYVEL_PRI_RawMeasure, raw) == 40 && offsetof(NYVEL_PRI_RawMeasure, out) == 48
    && offsetof(NYVEL_PRI_RawMeasure, positionCapacity) == 56
    && offsetof(NYVEL_PRI_RawMeasure, positions) == 64
    && offsetof(NYVEL_PRI_RawMeasure, positionsWritten) == 72);
static_assert(
    sizeof(NYVELT_PRI_WhiteBase) == 16 && offsetof(NYVELT_PRI_WhiteBase, whiteSpectrum) == 8);
#endif
