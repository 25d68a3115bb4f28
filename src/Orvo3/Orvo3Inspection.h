#pragma once

#include "Orvo3/DeviceDataFileOrvo3.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Tests/MemoryInspection.h"

// Reads an Orvo3's information record and memory image through the SDK's private entry, for
// the device-data block that the open and information tests write into the log.
class Orvo3Inspection : public MemoryInspection<ORVO3_PRI_Information, ORVO3_PRI_MemoryRead>
{
public:
    // Throws CheckerException with "last error text - last error number" when the SDK refuses
    // a record, and with the reason when the reported memory size cannot be real.
    static Orvo3Inspection Read(ORVO3_Device_* device);

    // The record for the packer, with the given memory image and serial number.
    DeviceDataFileOrvo3::Data ToData(
        unsigned int serial, const std::vector<unsigned char>& image) const;
};
