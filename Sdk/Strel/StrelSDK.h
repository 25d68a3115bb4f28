#pragma once

// The Strel SDK's plain C interface, as the program calls it. Every call goes to the one
// connected chart reader; there is no device handle.

#ifdef __cplusplus
extern "C" {
#endif

// The value text, valid until the caller has copied it; never freed by the caller.
const char* STREL_GetOption(const char* key);
int STREL_SetOption(const char* key, const char* value);

#ifdef __cplusplus
}
#endif
