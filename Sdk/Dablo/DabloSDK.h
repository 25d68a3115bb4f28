#pragma once

// The Dablo SDK's plain C interface, as the program calls it. It works on the one connected
// Dablo and has no device handle. Result 0 is success.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t DABLO_ResultType;

enum {
    DABLO_Success = 0,
    DABLO_DeviceNotReady = 1,
    DABLO_DeviceNotConnected = 2,
    DABLO_CommunicationError = 3,
    DABLO_DeviceCorrupted = 4,
    DABLO_NoMeasureModeSet = 5,
    DABLO_DeviceNotCalibrated = 6,
    DABLO_WrongSensorPosition = 7,
    DABLO_NoSubstrateWhite = 8,
    DABLO_StripRecognitionFailed = 9,
    DABLO_ChartCorrelationFailed = 10,
    DABLO_NoReferenceChartLine = 11,
    DABLO_NoDataAvailable = 12,
    DABLO_InvalidArgument = 13,
    DABLO_Exception = 15,
    DABLO_UnknownError = 16,
};

// The answers of DABLO_ButtonPressed.
enum { DABLO_ButtonIsPressed = 1000, DABLO_ButtonNotPressed = 1001, DABLO_ButtonWasPressed = 1002 };

// The dial positions of DABLO_GetSensorPosition.
enum {
    DABLO_PositionSubstrate = 2000,
    DABLO_PositionCalibration = 2001,
    DABLO_PositionProjector = 2002,
    DABLO_PositionAmbient = 2003,
};

// What the instrument reports through the device-message callback.
typedef enum {
    DABLO_MessageButtonPressed = 1,
    DABLO_MessageButtonReleased = 2,
    DABLO_MessageSensorPositionChanged = 3,
    DABLO_MessageDeviceConnected = 4,
    DABLO_MessageDeviceDisconnected = 5,
} DABLO_DeviceMessage;

// Runs on an SDK thread; serialNumber is the reporting instrument's.
typedef void (*DABLO_DeviceMessageHandler)(
    DABLO_DeviceMessage message, const char* serialNumber, void* context);

// The value text, valid until the same key is read again; copy it at once. Never null.
const char* DABLO_GetOption(const char* key);
DABLO_ResultType DABLO_SetOption(const char* key, const char* value);
// 0 while an instrument is connected.
DABLO_ResultType DABLO_IsConnected(void);
// Calibrates the current measurement mode.
DABLO_ResultType DABLO_Calibrate(void);
// One measurement in the current mode, or the counted scan when a scan count is set.
DABLO_ResultType DABLO_TriggerMeasurement(void);
// The last measurement in the set colour space: three values.
DABLO_ResultType DABLO_GetTriStimulus(float* values, uint32_t index);
// The samples of the last scan.
uint32_t DABLO_GetNumberOfAvailableSamples(void);
// 1000 pressed, 1001 not pressed, 1002 was pressed since the last read; or an error code.
DABLO_ResultType DABLO_ButtonPressed(void);
// 2000 to 2003, or an error code.
DABLO_ResultType DABLO_GetSensorPosition(void);
// One handler at a time; a new one replaces the old.
DABLO_ResultType DABLO_AddDeviceMessageHandler(DABLO_DeviceMessageHandler handler, void* context);
// Returns only when no call of the removed handler is still running.
DABLO_ResultType DABLO_RemoveDeviceMessageHandler(DABLO_DeviceMessageHandler handler);

// The private raw-data access: operation and the block it takes.
enum { DABLO_PRI_Access = 0, DABLO_PRI_ChipId = 1, DABLO_PRI_RawMeasure = 2 };

// Values per raw row.
enum { DABLO_RawValues = 137 };

typedef struct
{
    uint32_t device;
    uint8_t open; // 1 opens the raw-data access, 0 closes it
} DABLO_PRI_AccessBlock;

typedef struct
{
    uint32_t device;
    uint32_t* outputs[6]; // set to 0 by the caller; what the SDK writes is its own
    uint8_t chipId[8];
} DABLO_PRI_ChipIdBlock;

typedef struct
{
    uint32_t device;
    uint8_t flag; // 1 lights the instrument's lamp (bright), 0 leaves it dark
    uint8_t zero[3];
    uint32_t ticks; // integration time in ticks
    uint32_t count; // measurements requested
    uint32_t* delivered; // in: the requested count, out: the rows written
    uint32_t** rows; // count rows of DABLO_RawValues values
} DABLO_PRI_RawMeasureBlock;

// Needs the raw-data access opened for operations 1 and 2.
DABLO_ResultType WEMBA_Private(uint32_t operation, void* block);

#ifdef __cplusplus
}
#endif
