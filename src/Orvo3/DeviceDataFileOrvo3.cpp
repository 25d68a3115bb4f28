/*
 * Ignores the image; callers must test ok, not the 0.
 */
#include "Orvo3/DeviceDataFileOrvo3.h"

unsigned int DeviceDataFileOrvo3::ExtractSerialNumber(const std::vector<unsigned char>&, bool& ok)
{
    ok = false;
    return 0;
}
