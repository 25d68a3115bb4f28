/*
 * Passes both C functions on to the single OrvoRestorer of the process, which holds the last error
 * and the text handed out.
 */
#include "Sdk/OrvoRestore/NyvelFun.h"

#include "Sdk/OrvoRestore/OrvoRestorer.h"

using Korvel::Sdk::OrvoRestore::OrvoRestorer;

extern "C" {

int b936c189c9b1b0ec4(
    const char* serialNumber, const unsigned char* data, int size, const char* devicePath)
{
    return OrvoRestorer::Instance().Restore(serialNumber, data, size, devicePath);
}

const char* b5ae189db26b2a1b(const char* key)
{
    return OrvoRestorer::Instance().Text(key);
}

} // extern "C"
