/*
 * Checks and prints an 8-byte chip identifier. The constructor accepts bytes of any length; they
 * are judged when IsValid runs, which AsHexString calls before it formats them.
 */
#include "DeviceDriver/Orvo/src/LowLevel/ChipID.h"

#include "DeviceDriver/Orvo/src/LowLevel/OrvoException.h"
#include "Utilities/Crypto/Crc.h"

#include <boost/format.hpp>

#include <algorithm>

namespace Korvel::DeviceDriver::Nyvel::LowLevel {

namespace {
constexpr int cChipIdError = 0x04002101;
constexpr size_t cChipIdSize = 8;
} // namespace

ChipID::ChipID(const std::vector<unsigned char>& bytes)
    : mBytes(bytes)
{
}

bool ChipID::IsValid() const
{
    if (mBytes.size() != cChipIdSize)
        throw OrvoException(cChipIdError, "Invalid chip id checksum size");
    // Zeros need their own test: the 1-Wire CRC-8 of seven zero bytes is 0, so byte 7 would match.
    if (std::all_of(mBytes.begin(), mBytes.end(), [](unsigned char b) { return b == 0; }))
        throw OrvoException(cChipIdError, "Invalid chip id");
    Utilities::Crypto::Crc8OneWire crc;
    crc.process_bytes(mBytes.data(), cChipIdSize - 1);
    return crc.checksum() == mBytes[cChipIdSize - 1];
}

std::string ChipID::AsHexString() const
{
    // Called for its exceptions; the result is dropped. The format below needs exactly eight
    // values.
    IsValid();
    boost::format text("%02x-%02x%02x%02x%02x%02x%02x%02x");
    for (unsigned char byte : mBytes)
        text % static_cast<unsigned int>(byte);
    return text.str();
}

bool ChipID::operator==(const ChipID& other) const
{
    return mBytes == other.mBytes;
}

} // namespace Korvel::DeviceDriver::Nyvel::LowLevel
