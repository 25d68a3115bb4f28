#pragma once

#include "Orvo/DeviceDataFileOrvo.h"
#include "Sdk/Orvo/NyvelSDK.h"
#include "Tests/MemoryInspection.h"

// Reads an Orvo's information record and memory image through the SDK's private entry, for
// the device-data block that the open and information tests write into the log.
class NyvelInspection : public MemoryInspection<NYVEL_PRI_Information, NYVEL_PRI_MemoryRead>
{
public:
    // Throws CheckerException with "last error text - last error number" when the SDK refuses
    // a record, and with the reason when the reported memory size cannot be real.
    static NyvelInspection Read(NYVEL_Device_* device);

    // The record for the packer, with the given memory image and serial number.
    DeviceDataFileOrvo::Data ToData(
        unsigned int serial, const std::vector<unsigned char>& image) const;
};
