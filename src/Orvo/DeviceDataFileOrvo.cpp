/*
 * Finds the serial number in an EEPROM image through the tag directory at 0x1000. The image size
 * and the directory header are checked first, then the entries are searched for the serial
 * number's tag, and its address leads to the value. A failed check returns 0 and leaves ok false.
 */
#include "Orvo/DeviceDataFileOrvo.h"

#include "Utilities/Conversions/EndianConversion.h"

using Korvel::Utilities::Conversions::EndianConversion;

namespace {

// The EEPROM directory: a 16-bit version, a 16-bit length and entries of a 16-bit tag and a
// 32-bit address, all big-endian.
constexpr size_t cMinimalImageSize = 8192;
constexpr size_t cDirectoryOffset = 0x1000;
constexpr unsigned short cDirectoryVersion = 1;
constexpr unsigned short cMinimalDirectoryLength = 300;
constexpr unsigned short cMaximalDirectoryLength = 512;
constexpr size_t cFirstEntry = 4;
constexpr size_t cEntrySize = 6;
constexpr unsigned short cSerialNumberTag = 1211;
constexpr unsigned int cMinimalAddress = 512;
// A four-byte number at 8187 ends at byte 8190, inside the smallest accepted image.
constexpr unsigned int cMaximalAddress = 8187;
constexpr unsigned int cMinimalSerial = 1;
constexpr unsigned int cMaximalSerial = 10000000;

} // namespace

unsigned int DeviceDataFileOrvo::ExtractSerialNumber(
    const std::vector<unsigned char>& eeprom, bool& ok)
{
    ok = false;
    // This also covers the directory reads below: with length 512 the last entry starts at 4 + 84
    // * 6 = 508 and ends before 0x1000 + 514 = 4610.
    if (eeprom.size() < cMinimalImageSize)
        return 0;
    const auto version
        = EndianConversion::FromByteVector<unsigned short>(eeprom, true, cDirectoryOffset);
    const auto length
        = EndianConversion::FromByteVector<unsigned short>(eeprom, true, cDirectoryOffset + 2);
    if (version != cDirectoryVersion || length < cMinimalDirectoryLength
        || length > cMaximalDirectoryLength)
        return 0;

    for (size_t entry = cFirstEntry; entry < length; entry += cEntrySize) {
        const size_t offset = cDirectoryOffset + entry;
        if (EndianConversion::FromByteVector<unsigned short>(eeprom, true, offset)
            != cSerialNumberTag)
            continue;
        const auto address
            = EndianConversion::FromByteVector<unsigned int>(eeprom, true, offset + 2);
        // The first entry with the tag decides; a bad address or value ends the search without
        // trying later entries.
        if (address < cMinimalAddress || address > cMaximalAddress)
            return 0;
        const auto serial = EndianConversion::FromByteVector<unsigned int>(eeprom, true, address);
        if (serial < cMinimalSerial || serial > cMaximalSerial)
            return 0;
        ok = true;
        return serial;
    }
    return 0;
}
