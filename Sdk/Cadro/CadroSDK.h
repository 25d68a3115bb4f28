#pragma once

// The colorimeter SDK's plain C interface, as the program calls it. It addresses one
// instrument at a time, chosen by its USB ids, and hands out no handle. Result 0 is success.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { cadroFunctionDarkCurrent = 1, cadroFunctionRefreshRate = 3, cadroFunctionAmbient = 4 };

enum {
    cadroErrorNotOpen = -1,
    cadroErrorNoDevice = -2,
    cadroErrorAccessCode = -3,
    cadroErrorArgument = -4,
    cadroErrorRefreshRate = -200,
    cadroErrorSensorLight = -210
};

int64_t cadroSetVendorProduct(int vendor, int product);
// accessCode: 4 bytes, no terminating zero; firmware: 8 bytes, written on success (a text that
// fills them has no terminating zero).
int64_t cadroOpenUSBChromaPW(char* firmware, const char* accessCode);
int64_t cadroCloseCalibrator(void);
int64_t cadroGetDevicePath(char* buffer, int64_t size);
uint64_t cadroGetCalibratorSerialNumber(void);
int64_t cadroSupportsFunction(int function);
// 1 LCD, 0 CRT.
int64_t cadroSelectCalibration(int kind);
int64_t cadroSetDarkCurrentEx(void);
int64_t cadroMeasMonFreqAndSetIntTime(int periods, int64_t* refreshRate);
// values: Y, x, y.
int64_t cadroAutoMeasureYxy(int count, double* values);
// buffer: 128 bytes; a text that fills them has no terminating zero.
int64_t cadroGetToolkitRev(char* buffer);

#ifdef __cplusplus
}
#endif
