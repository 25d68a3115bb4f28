#pragma once

#include "Tests/CheckerException.h"
#include "Tests/UnusableAnswer.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// An instrument's information record and memory image, read through its SDK's private entry
// for the device-data block that the open and information tests of the handheld families write
// into the log. Information and MemoryRead are the family's records: both begin with their size,
// the information record tells the memory size and the memory read fills a buffer of it.
template <class Information, class MemoryRead> class MemoryInspection
{
public:
    // No real instrument has more memory than this; a larger reported size is a fault.
    static constexpr std::uint32_t MaximumMemorySize = 1u << 20;

    Information information {};
    // As many bytes as the memory size, 0xFF where the instrument wrote nothing.
    std::vector<unsigned char> memory;
    // What the instrument says it wrote, never more than the memory size.
    std::uint32_t bytesRead = 0;

    // privateCall(command, record) is the SDK's private entry for the instrument, lastError()
    // the SDK's "last error text - last error number". Throws CheckerException with that text
    // when the SDK refuses a record, and UnusableAnswer when the memory size cannot be real.
    template <class PrivateCall, class LastError>
    static MemoryInspection Read(PrivateCall privateCall, std::uint32_t informationCommand,
        std::uint32_t memoryCommand, LastError lastError)
    {
        MemoryInspection inspection;
        inspection.information.size = sizeof(Information);
        if (privateCall(informationCommand, &inspection.information) != 0)
            throw CheckerException(lastError());

        const std::uint32_t memorySize = inspection.information.memorySize;
        if (memorySize == 0 || memorySize > MaximumMemorySize)
            throw UnusableAnswer(QString("Invalid memory size %1").arg(memorySize));
        inspection.memory.assign(memorySize, 0xFF);

        MemoryRead read {};
        read.size = sizeof(MemoryRead);
        read.length = memorySize;
        read.buffer = inspection.memory.data();
        read.bytesRead = &inspection.bytesRead;
        if (privateCall(memoryCommand, &read) != 0)
            throw CheckerException(lastError());
        inspection.bytesRead = std::min(inspection.bytesRead, memorySize);
        return inspection;
    }

    // Only what the instrument wrote.
    std::vector<unsigned char> WrittenMemory() const
    {
        return std::vector<unsigned char>(memory.begin(), memory.begin() + bytesRead);
    }

    // The packer's record with the given serial number and image; the packer's own fields
    // beyond the information's common ones stay as they are.
    template <class Data>
    Data ToData(unsigned int serial, const std::vector<unsigned char>& image) const
    {
        Data data;
        data.serial = serial;
        data.chipId.assign(std::begin(information.chipId), std::end(information.chipId));
        data.eeprom = image;
        data.fwVersion = information.firmwareVersion;
        data.tickDuration = information.tickDuration;
        data.minimalIntegrationTickCount = information.minimalIntegrationTickCount;
        return data;
    }
};
