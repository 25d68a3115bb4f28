#pragma once

#include "Orvo/DeviceDataFileOrvo.h"
#include "Sdk/Orvo/NyvelSDK.h"

#include <cstdint>
#include <vector>

// Reads an Orvo's information record and memory image through the SDK's private entry, for
// the device-data block that the open and information tests write into the log.
class NyvelInspection
{
public:
    // No real instrument has more memory than this; a larger reported size is a fault.
    static constexpr std::uint32_t MaximumMemorySize = 1u << 20;

    NYVEL_PRI_Information information {};
    // As many bytes as the memory size, 0xFF where the instrument wrote nothing.
    std::vector<unsigned char> memory;
    // What the instrument says it wrote, never more than the memory size.
    std::uint32_t bytesRead = 0;

    // Throws CheckerException with "last error text - last error number" when the SDK refuses
    // a record, and with the reason when the reported memory size cannot be real.
    static NyvelInspection Read(NYVEL_Device_* device);

    // The record for the packer, with the given memory image and serial number.
    DeviceDataFileOrvo::Data ToData(
        unsigned int serial, const std::vector<unsigned char>& image) const;

    // "last error text - last error number" of the SDK.
    static QString LastError();
};
