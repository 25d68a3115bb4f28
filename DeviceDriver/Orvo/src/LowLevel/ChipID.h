#pragma once

#include <string>
#include <vector>

namespace Korvel::DeviceDriver::Nyvel::LowLevel {

// An instrument's 8-byte chip identifier; byte 7 is the 1-Wire CRC-8 of bytes 0 to 6.
class ChipID
{
public:
    explicit ChipID(const std::vector<unsigned char>& bytes);

    // True when the checksum holds; throws OrvoException for a wrong length or all zeros.
    bool IsValid() const;
    // "%02x-%02x%02x%02x%02x%02x%02x%02x"; throws as IsValid does, but not for a bad checksum.
    std::string AsHexString() const;

    bool operator==(const ChipID& other) const;

private:
    std::vector<unsigned char> mBytes;
};

} // namespace Korvel::DeviceDriver::Nyvel::LowLevel
