#pragma once

// The Dablo SDK's plain C interface, as the program calls it. It works on the one connected
// Dablo and has no device handle. Result 0 is success.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t DABLO_ResultType;

enum { DABLO_Success = 0, DABLO_DeviceNotConnected = 12, DABLO_InvalidArgument = 10 };

// The value text, valid until the next call of the SDK; copy it at once. Never null.
const char* DABLO_GetOption(const char* key);
DABLO_ResultType DABLO_SetOption(const char* key, const char* value);
// 0 while an instrument is connected.
DABLO_ResultType DABLO_IsConnected(void);

#ifdef __cplusplus
}
#endif
