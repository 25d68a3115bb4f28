/*
 * Ties the shared memory inspection to the SDK's private call and adds the Orvo's own fields to
 * the packed record.
 */
#include "Orvo/NyvelInspection.h"

#include "Orvo/NyvelSingleTest.h"

NyvelInspection NyvelInspection::Read(NYVEL_Device_* device)
{
    NyvelInspection inspection;
    // The shared Read returns the base type, so the cast assigns just that part of the object.
    static_cast<MemoryInspection&>(inspection) = MemoryInspection::Read(
        [device](
            std::uint32_t command, void* record) { return NYVEL_Private(device, command, record); },
        NYVEL_PRI_INFORMATION, NYVEL_PRI_MEMORY_READ, &NyvelSingleTest::LastError);
    return inspection;
}

DeviceDataFileOrvo::Data NyvelInspection::ToData(
    unsigned int serial, const std::vector<unsigned char>& image) const
{
    auto data = MemoryInspection::ToData<DeviceDataFileOrvo::Data>(serial, image);
    data.darkPixels = information.darkPixels;
    data.brightPixels = information.brightPixels;
    return data;
}
