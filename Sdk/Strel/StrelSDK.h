#pragma once

// The Strel SDK's plain C interface, as the program calls it. Every call goes to the one
// connected chart reader; there is no device handle.

#ifdef __cplusplus
extern "C" {
#endif

// What STREL_IsChartInserted answers besides an error code.
enum { STREL_CHART_INSERTED = 0, STREL_NO_CHART = 7 };

// The value text, valid until the caller has copied it; never freed by the caller.
const char* STREL_GetOption(const char* key);
int STREL_SetOption(const char* key, const char* value);
// STREL_CHART_INSERTED, STREL_NO_CHART or an error, explained by the options
// "ExtendedErrorInformation" and "LastErrorCode".
int STREL_IsChartInserted(void);
// Drives the mechanics to their home position; a chart inside is fed out.
int STREL_MoveHome(void);

#ifdef __cplusplus
}
#endif
