#pragma once

/*
 * The C interface of the Orvo3 SDK and of its Travo3 table extension, as the program calls it.
 * Ordered by area: types and codes, devices, options, device events, calibration and
 * measurement, the private entry with its records, the table extension.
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
 *
 * ORVO3_Private records are plain structures in the processor's byte order; their first field
 * is the record's size in bytes, which the caller sets.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Types and codes */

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
    ORVO3_DeviceNotCalibrated = 13,
    ORVO3_NoDataAvailable = 14,
    ORVO3_NoMeasureModeSet = 15,
    ORVO3_DeviceAlreadyOpen = 20,
    ORVO3_AmbientHeadMissing = 23,
    ORVO3_DeviceInUse = 51,
    ORVO3_CommunicationError = 52,
    ORVO3_UsbPowerProblem = 53,
    ORVO3_NotOnWhiteTile = 54,
    ORVO3_DeviceNotMoved = 67,
    ORVO3_DeviceCorrupted = 71,
    ORVO3_WavelengthShift = 72
};

/* Connection status bits. 15: an Orvo3 mounted on a table, both open. */
enum {
    ORVO3_StatusConnected = 0x1, /* an Orvo3 is connected */
    ORVO3_StatusOpen = 0x2, /* the Orvo3 is open (only with 0x1) */
    ORVO3_StatusTable = 0x4, /* a table is present */
    ORVO3_StatusTableOpen = 0x8 /* the table is open (only with 0x4) */
};

/* Device events. */
enum {
    ORVO3_EventButtonPressed = 1,
    ORVO3_EventReadyToScan = 2,
    ORVO3_EventAttached = 17,
    ORVO3_EventDisconnected = 18,
    ORVO3_EventTableAttached = 4113,
    ORVO3_EventTableDisconnected = 4114
};

/* Devices */

/* The list is the SDK's; the handles stay valid while the program runs. */
ORVO3_ResultType ORVO3_GetDevices(ORVO3_Device_*** devices, uint32_t* count);
uint32_t ORVO3_GetConnectionStatus(ORVO3_Device_* device);
ORVO3_ResultType ORVO3_OpenDevice(ORVO3_Device_* device);
ORVO3_ResultType ORVO3_CloseDevice(ORVO3_Device_* device);

/* Options */

ORVO3_ResultType ORVO3_GetOption(
    ORVO3_Device_* device, const char* key, char* buffer, uint32_t* size);
ORVO3_ResultType ORVO3_SetOption(ORVO3_Device_* device, const char* key, const char* value);
ORVO3_ResultType ORVO3_GetGlobalOption(const char* key, char* buffer, uint32_t* size);
ORVO3_ResultType ORVO3_SetGlobalOption(const char* key, const char* value);
/* The value text, valid until the next call of the SDK. */
const char* ORVO3_GetGlobalOptionD(const char* key);

/* Device events */

/* One handler for all devices, called on an SDK thread; (null, null) removes it and returns only
 * when no call of the old handler is running. */
ORVO3_ResultType ORVO3_RegisterDeviceEventHandler(ORVO3_DeviceEventHandler handler, void* context);

/* Calibration and measurement, in the mode of option "MeasurementMode" */

enum {
    ORVO3_SpectrumValues = 36 /* 380 nm to 730 nm in steps of 10 nm */
};

ORVO3_ResultType ORVO3_Calibrate(ORVO3_Device_* device);
ORVO3_ResultType ORVO3_TriggerMeasurement(ORVO3_Device_* device);
/* The last measurement's three values in the colour space of option
 * "ColorSpaceDescription.Type"; index 0. */
ORVO3_ResultType ORVO3_GetTriStimulus(ORVO3_Device_* device, float* values, uint32_t index);
/* ORVO3_SpectrumValues values; index 0. */
ORVO3_ResultType ORVO3_GetSpectrum(ORVO3_Device_* device, float* spectrum, uint32_t index);

/* Private entry: commands and their records */

enum {
    ORVO3_PrivateInformation = 1, /* ORVO3_PRI_Information */
    ORVO3_PrivateMemoryRead = 2, /* ORVO3_PRI_MemoryRead */
    ORVO3_PrivateRawMeasure = 3 /* ORVO3_PRI_RawMeasure */
};

/* Command 1: what the instrument tells of itself; readable also when opening it failed. */
typedef struct ORVO3_PRI_Information
{
    uint32_t size; /* 36 */
    uint16_t firmwareVersion;
    uint8_t reserved1[3];
    uint8_t chipId[8]; /* at 9 */
    uint8_t reserved2[3];
    uint32_t tickDuration; /* at 20 */
    uint32_t minimalIntegrationTickCount;
    uint32_t reserved3;
    uint32_t memorySize; /* at 32: bytes of the instrument's memory */
} ORVO3_PRI_Information;

/* Command 2: reads the instrument's memory from its start; readable also when opening failed. */
typedef struct ORVO3_PRI_MemoryRead
{
    uint32_t size; /* 24 */
    uint32_t length; /* bytes to read */
    unsigned char* buffer; /* at 8: length bytes */
    uint32_t* bytesRead; /* at 16: receives the count of bytes read */
} ORVO3_PRI_MemoryRead;

/* Raw measurements: the record of ORVO3_Private command 3. The caller zero-fills it and sets
 * size to 80. Each measurement writes 284 int32 values (two halves of 142), or one half of 142
 * when flag3 is set. A half: 6 dark pixels, 128 spectral pixels, the raw supply-voltage and
 * thermistor readings, 6 on-board sensors. With flag1 and flag2 set the instrument records its
 * positions along the ruler (floats, metres) while the button is held. *count is the number
 * of measurements asked for and receives the number taken. */
enum {
    ORVO3_RawHalfValues = 142,
    ORVO3_RawMeasurementValues = 284,
    ORVO3_RawDarkPixels = 6, /* at 0 of a half */
    ORVO3_RawPixels = 128, /* at 6 */
    ORVO3_RawSupplyIndex = 134,
    ORVO3_RawThermistorIndex = 135,
    ORVO3_RawSensors = 6, /* at 136 */
    ORVO3_RawSensorIndex = 136
};

typedef struct ORVO3_PRI_RawMeasure
{
    uint32_t size; /* 80 */
    float integrationTime; /* seconds */
    uint8_t flag1; /* at 8: 1 for the ruler scan */
    uint8_t reserved9[3];
    uint32_t mode; /* at 12: 0 dark, 1 2 4 8 16 one LED lit, 255 sensors */
    uint8_t flag2; /* at 16: 1 for the ruler scan */
    uint8_t flag3; /* at 17: 1 for half measurements */
    uint8_t reserved18[6];
    uint32_t* count; /* at 24: in and out */
    uint32_t rawLength; /* at 32: int32 values the raw buffer holds */
    uint32_t reserved36;
    int32_t* raw; /* at 40 */
    uint32_t* auxOut; /* at 48: may be null */
    uint32_t positionLength; /* at 56: floats the position buffer holds */
    uint32_t reserved60;
    float* positions; /* at 64 */
    uint32_t* positionCount; /* at 72: receives the number of positions written */
} ORVO3_PRI_RawMeasure;

ORVO3_ResultType ORVO3_Private(ORVO3_Device_* device, uint32_t command, void* record);

/* Travo3 table extension */

/* Makes the table options available; called once at SDK start. */
ORVO3_ResultType ORVO3_RegisterTableExtensions(void);

/*
 * The carriage of the table that a device stands for.
 *
 * Positions are in millimetres on the table, home at (0, 0); the table reaches x from -160 to
 * 160 and y from 0 to 350, its white tile lies at (110.2, 120). The calls need the table open;
 * a scan also the Orvo3 on it, open and in a scanning "MeasurementMode". A move returns when the
 * carriage stands. Table options (device options "ORVO3T_" and a name or number):
 * "EnableElectrostaticFoil" and "HoldPosition" ("0" or "1"), and the table's identity and
 * counters by number. Global table options: "ORVO3T_44016" := an Orvo3's "DevicePath" chooses
 * it, "ORVO3T_44015" is then the path of the table it sits on. A calibration on the
 * table needs the carriage over the white tile.
 */
typedef struct ORVO3_Point
{
    float x;
    float y;
} ORVO3_Point;

enum {
    ORVO3_PositionNotReached = 2002,
    ORVO3_IllegalPosition = 2003,
    ORVO3_NotMounted = 2004, /* no Orvo3 (properly) mounted on the table */
    ORVO3_WhiteTileDirty = 2005
};

ORVO3_ResultType ORVO3_GetPosition(ORVO3_Device_* table, ORVO3_Point* position);
ORVO3_ResultType ORVO3_SetPosition(ORVO3_Device_* table, ORVO3_Point position);
ORVO3_ResultType ORVO3_MoveToHomePosition(ORVO3_Device_* table);
ORVO3_ResultType ORVO3_Scan(ORVO3_Device_* table, ORVO3_Point start, ORVO3_Point end);

/* The table's private entry. Command 1 stores a white base: the spectrum of the table's white
 * reference plate, measured by a calibrated standalone Orvo3, which the table refers every
 * measurement on it to from then on. The table must be open. */
enum {
    ORVO3T_PrivateWhiteBase = 1 /* ORVO3T_PRI_WhiteBase */
};

typedef struct ORVO3T_PRI_WhiteBase
{
    uint32_t size; /* 16 */
    float* whiteSpectrum; /* at 8: ORVO3_SpectrumValues values */
} ORVO3T_PRI_WhiteBase;

ORVO3_ResultType ORVO3T_Private(ORVO3_Device_* table, uint32_t command, void* record);

#ifdef __cplusplus
}

#include <cstddef>

static_assert(sizeof(ORVO3_PRI_Information) == 36 && offsetof(ORVO3_PRI_Information, chipId) == 9
    && offsetof(ORVO3_PRI_Information, tickDuration) == 20
    && offsetof(ORVO3_PRI_Information, memorySize) == 32);
static_assert(sizeof(ORVO3_PRI_MemoryRead) == 24 && offsetof(ORVO3_PRI_MemoryRead, buffer) == 8
    && offsetof(ORVO3_PRI_MemoryRead, bytesRead) == 16);
static_assert(sizeof(ORVO3_PRI_RawMeasure) == 80 && offsetof(ORVO3_PRI_RawMeasure, flag1) == 8
    && offsetof(ORVO3_PRI_RawMeasure, mode) == 12 && offsetof(ORVO3_PRI_RawMeasure, flag2) == 16
    && offsetof(ORVO3_PRI_RawMeasure, flag3) == 17 && offsetof(ORVO3_PRI_RawMeasure, count) == 24
    && offsetof(ORVO3_PRI_RawMeasure, rawLength) == 32 && offsetof(ORVO3_PRI_RawMeasure, raw) == 40
    && offsetof(ORVO3_PRI_RawMeasure, auxOut) == 48
    && offsetof(ORVO3_PRI_RawMeasure, positionLength) == 56
    && offsetof(ORVO3_PRI_RawMeasure, positions) == 64
    && offsetof(ORVO3_PRI_RawMeasure, positionCount) == 72);
static_assert(
    sizeof(ORVO3T_PRI_WhiteBase) == 16 && offsetof(ORVO3T_PRI_WhiteBase, whiteSpectrum) == 8);
#endif
