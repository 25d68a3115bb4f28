/*
 * Forwards both readers to Orvo3SingleTest's static option functions, passing on the device or
 * key.
 */
#include "Orvo3/Orvo3SuiteSdk.h"

#include "Orvo3/Orvo3SingleTest.h"

QString Orvo3SuiteSdk::DevicePath(Device* device)
{
    return Orvo3SingleTest::GetOption("DevicePath", device);
}

QString Orvo3SuiteSdk::GlobalOption(const char* key)
{
    return Orvo3SingleTest::GetGlobalOption(key);
}
