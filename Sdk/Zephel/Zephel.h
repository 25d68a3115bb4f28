#pragma once

// The update-check framework's C interface.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Handed to ZephelInitialize; zero every byte before filling the fields.
typedef struct ZephelParameters
{
    uint64_t size; // sizeof(ZephelParameters): 80
    const char* feedAddress; // NUL-terminated; must stay valid until the process ends
    unsigned char reserved[64];
} ZephelParameters;

#ifdef __cplusplus
static_assert(sizeof(ZephelParameters) == 80, "the record is 80 bytes");
#endif

// Remembers the feed address for the following checks. 0 on success, -1 for a record that is
// null or of another size.
int ZephelInitialize(const ZephelParameters* parameters);

// Reads the feed and compares its newest version with the running program's. With notify 1 the
// user is told the outcome in every case; with 0 only when a newer version exists. Returns at
// once; the answer comes on the event loop of the calling (GUI) thread.
void ZephelCheckForUpdates(int notify);

#ifdef __cplusplus
}
#endif
