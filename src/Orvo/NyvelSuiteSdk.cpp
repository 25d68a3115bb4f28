/*
 * Both lookups forward to NyvelSingleTest's static option readers and hand back the QString.
 */
#include "Orvo/NyvelSuiteSdk.h"

#include "Orvo/NyvelSingleTest.h"

QString NyvelSuiteSdk::DevicePath(Device* device)
{
    return NyvelSingleTest::GetOption("DevicePath", device);
}

QString NyvelSuiteSdk::GlobalOption(const char* key)
{
    return NyvelSingleTest::GetGlobalOption(key);
}
