/*
 * Connects the shared memory reader to the Orvo3 SDK by giving it the private call, two command
 * codes and the error source.
 */
#include "Orvo3/Orvo3Inspection.h"

#include "Orvo3/Orvo3SingleTest.h"

Orvo3Inspection Orvo3Inspection::Read(ORVO3_Device_* device)
{
    Orvo3Inspection inspection;
    // Only the base part is assigned; a field added to Orvo3Inspection would keep its default.
    static_cast<MemoryInspection&>(inspection) = MemoryInspection::Read(
        [device](
            std::uint32_t command, void* record) { return ORVO3_Private(device, command, record); },
        ORVO3_PrivateInformation, ORVO3_PrivateMemoryRead, &Orvo3SingleTest::LastError);
    return inspection;
}

DeviceDataFileOrvo3::Data Orvo3Inspection::ToData(
    unsigned int serial, const std::vector<unsigned char>& image) const
{
    return MemoryInspection::ToData<DeviceDataFileOrvo3::Data>(serial, image);
}
