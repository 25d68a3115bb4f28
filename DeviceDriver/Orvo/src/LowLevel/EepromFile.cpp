/*
 * Turns an instrument's EEPROM data and identity into container bytes and back. BuildFile settles
 * the chip identifier, enciphers the payload, writes the header in front of it and closes with a
 * checksum; ParseFile checks sizes and checksum first and deciphers afterwards. Encrypt and
 * Decrypt derive the same key from the serial number and chip identifier, which the header
 * carries, so reading needs no further input. Compression happens outside the class: Compress
 * comes before BuildFile, UncompressIfRequired after ParseFile.
 */
#include "DeviceDriver/Orvo/src/LowLevel/EepromFile.h"

#include "DeviceDriver/Orvo/src/LowLevel/ChipID.h"
#include "DeviceDriver/Orvo/src/LowLevel/OrvoException.h"
#include "Utilities/Conversions/EndianConversion.h"
#include "Utilities/Crypto/AES.h"
#include "Utilities/Crypto/Crc.h"
#include "Utilities/Crypto/PBKDF2.h"

#include <QByteArray>

#include <boost/format.hpp>
#include <boost/random/inversive_congruential.hpp>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <mutex>

namespace Korvel::DeviceDriver::Nyvel::LowLevel::Tools {

using Utilities::Conversions::EndianConversion;
using Utilities::Crypto::AES;

const std::array<unsigned char, 16> cIV = { 0x4b, 0x51, 0x2e, 0x45, 0x45, 0x50, 0x52, 0x4f, 0x4d,
    0x2e, 0x49, 0x6d, 0x61, 0x67, 0x65, 0x31 };

namespace {

constexpr int cFileError = 999;
constexpr unsigned int cMagic = 0x07122011;
constexpr unsigned int cFileVersion = 1;
constexpr size_t cChipIdSize = 8;
// The sum of the fields BuildFile writes before the payload: four words (16), firmware version
// (2), chip identifier (8), four words (16), package format (1) and payload length (4).
constexpr size_t cHeaderSize = 47;
constexpr size_t cTrailerSize = 4;
constexpr unsigned int cKeyIterations = 1024;
constexpr unsigned int cKeySize = 16;
constexpr size_t cBlockSize = 16;
// Far above any instrument's EEPROM; a forged length word must not make the reader allocate more.
constexpr unsigned int cMaxImageSize = 16 * 1024 * 1024;

// Header offsets.
constexpr size_t cOffsetVersion = 4;
constexpr size_t cOffsetRestrictions = 8;
constexpr size_t cOffsetSerial = 12;
constexpr size_t cOffsetFWVersion = 16;
constexpr size_t cOffsetChipId = 18;
constexpr size_t cOffsetTickDuration = 26;
constexpr size_t cOffsetDarkPixels = 30;
constexpr size_t cOffsetBrightPixels = 34;
constexpr size_t cOffsetMinimalIntegration = 38;
constexpr size_t cOffsetPackageFormat = 42;
constexpr size_t cOffsetLength = 43;

[[noreturn]] void Fail(const std::string& message)
{
    throw OrvoException(cFileError, message);
}

unsigned int Crc32C(const unsigned char* data, size_t length)
{
    Utilities::Crypto::Crc32C crc;
    crc.process_bytes(data, length);
    return crc.checksum();
}

// Reads four bytes, most significant first. The caller must have made sure that offset + 4 lies
// within the bytes.
unsigned int Word(const std::vector<unsigned char>& bytes, size_t offset)
{
    return EndianConversion::FromByteVector<unsigned int>(bytes, true, offset);
}

// The serial number's four big-endian bytes. Writer and reader must use the same byte order here,
// or they derive different keys.
std::vector<unsigned char> Salt(unsigned int serial)
{
    return EndianConversion::ToByteVector(serial, true);
}

// An all-zero chip identifier is replaced by one that starts with 0 and goes on with seven
// draws from one generator for the whole process, seeded at its first use.
std::vector<unsigned char> ReplacementChipId()
{
    static std::mutex generatorMutex;
    static boost::random::hellekalek1995 generator(
        static_cast<boost::random::hellekalek1995::result_type>(std::time(nullptr)));
    // The generator's state is shared by all threads, and each draw changes it.
    std::lock_guard<std::mutex> lock(generatorMutex);
    std::vector<unsigned char> chip(cChipIdSize, 0);
    for (size_t i = 1; i < cChipIdSize; ++i)
        chip[i] = static_cast<unsigned char>(generator() & 0xFF);
    return chip;
}

// Encrypt and Decrypt both get their cipher here, so key and chaining start are set up alike in
// both directions.
AES Cipher(const std::vector<unsigned char>& key)
{
    AES aes(key);
    aes.SetIv(cIV.data(), static_cast<int>(cIV.size()));
    return aes;
}

} // namespace

void EepromFile::SetEeprom(const std::vector<unsigned char>& payload, bool compressedExternally)
{
    eeprom = payload;
    // Only the compression bit changes; the enciphered bit keeps its value, so the default format
    // 1 becomes 3 for compressed data.
    if (compressedExternally)
        packageFormat |= cCompressed;
    else
        packageFormat &= ~cCompressed;
}

void EepromFile::SetFirmwareParametersE(unsigned int tickDurationValue,
    unsigned int darkPixelsValue, unsigned int brightPixelsValue,
    unsigned int minimalIntegrationTickCountValue)
{
    tickDuration = tickDurationValue;
    darkPixels = darkPixelsValue;
    brightPixels = brightPixelsValue;
    minimalIntegrationTickCount = minimalIntegrationTickCountValue;
}

std::vector<unsigned char> EepromFile::BuildFile() const
{
    if (eeprom.empty())
        Fail("Invalid Eeprom size");
    if (chipId.size() != cChipIdSize)
        Fail("Invalid ChipId size");

    const bool allZero
        = std::all_of(chipId.begin(), chipId.end(), [](unsigned char b) { return b == 0; });
    // The key and the header must use this same identifier, otherwise the file could not be
    // deciphered. The member keeps its zeros, so building again draws a new identifier and gives
    // different bytes.
    const std::vector<unsigned char> chip = allZero ? ReplacementChipId() : chipId;
    const std::vector<unsigned char> payload
        = (packageFormat & cEnciphered) ? Encrypt(eeprom, serial, chip) : eeprom;
    // What the reader would refuse is not written.
    if (payload.size() > cMaxPayloadSize)
        Fail("Invalid Eeprom size");

    std::vector<unsigned char> file;
    file.reserve(cHeaderSize + payload.size() + cTrailerSize);
    // The order and width of these appends must match the header offsets that ParseFile reads
    // from; the container has no field tags.
    EndianConversion::AppendInt32ToByteVector(cMagic, file, true);
    EndianConversion::AppendInt32ToByteVector(cFileVersion, file, true);
    EndianConversion::AppendInt32ToByteVector(restrictions, file, true);
    EndianConversion::AppendInt32ToByteVector(serial, file, true);
    EndianConversion::AppendInt16ToByteVector(fwVersion, file, true);
    file.insert(file.end(), chip.begin(), chip.end());
    EndianConversion::AppendInt32ToByteVector(tickDuration, file, true);
    EndianConversion::AppendInt32ToByteVector(darkPixels, file, true);
    EndianConversion::AppendInt32ToByteVector(brightPixels, file, true);
    EndianConversion::AppendInt32ToByteVector(minimalIntegrationTickCount, file, true);
    file.push_back(static_cast<unsigned char>(packageFormat & 0xFF));
    // The length of the payload as stored, after enciphering, not that of the data that went in.
    EndianConversion::AppendInt32ToByteVector(
        static_cast<unsigned int>(payload.size()), file, true);
    file.insert(file.end(), payload.begin(), payload.end());
    // Covers header and payload, that is, everything written so far. It has to come last.
    EndianConversion::AppendInt32ToByteVector(Crc32C(file.data(), file.size()), file, true);
    return file;
}

void EepromFile::ParseFile(const std::vector<unsigned char>& file)
{
    // At least 51 bytes, so that the header reads below stay within the file even before its
    // length field has been checked.
    if (file.size() < cHeaderSize + cTrailerSize)
        Fail("Corrupt file");
    if (Word(file, 0) != cMagic)
        Fail("Invalid file format");
    const unsigned int version = Word(file, cOffsetVersion);
    if (version == 0)
        Fail((boost::format("Invalid file version (%1$04X)") % version).str());

    const unsigned int newRestrictions = Word(file, cOffsetRestrictions);
    const unsigned int newSerial = Word(file, cOffsetSerial);
    const unsigned short newFWVersion
        = EndianConversion::FromByteVector<unsigned short>(file, true, cOffsetFWVersion);
    const std::vector<unsigned char> newChipId(
        file.begin() + cOffsetChipId, file.begin() + cOffsetChipId + cChipIdSize);
    const unsigned int newTickDuration = Word(file, cOffsetTickDuration);
    const unsigned int newDarkPixels = Word(file, cOffsetDarkPixels);
    const unsigned int newBrightPixels = Word(file, cOffsetBrightPixels);
    const unsigned int newMinimalIntegration = Word(file, cOffsetMinimalIntegration);
    packageFormat = file[cOffsetPackageFormat];

    const unsigned int length = Word(file, cOffsetLength);
    // The upper bound is the one BuildFile keeps to, so a file it wrote passes here.
    if (length == 0 || length > cMaxPayloadSize)
        Fail("Corrupt file (eeprom length)");
    // The length must account for the file exactly: a 64-byte payload needs 47 + 64 + 4 = 115
    // bytes. Missing and surplus bytes are both refused.
    if (length + cHeaderSize + cTrailerSize != file.size())
        Fail("Corrupt file (inconsistent length)");
    const size_t crcOffset = file.size() - cTrailerSize;
    // The trailer itself is left out of the sum, as it was when BuildFile computed it.
    if (Crc32C(file.data(), crcOffset) != Word(file, crcOffset))
        Fail("Corrupt file (crc)");

    std::vector<unsigned char> payload(file.begin() + cHeaderSize, file.begin() + crcOffset);
    // Deciphering uses the serial number and chip identifier just read from this file, not the
    // members, which may still belong to another one. Without the enciphered bit only format 0
    // passes; 2, compressed but not enciphered, is refused.
    if (packageFormat & cEnciphered)
        payload = Decrypt(payload, newSerial, newChipId);
    else if (packageFormat != 0)
        Fail("Unknown EE package format");

    eeprom = std::move(payload);
    chipId = newChipId;
    serial = newSerial;
    fwVersion = newFWVersion;
    tickDuration = newTickDuration;
    darkPixels = newDarkPixels;
    brightPixels = newBrightPixels;
    minimalIntegrationTickCount = newMinimalIntegration;
    restrictions = newRestrictions;
}

std::vector<unsigned char> EepromFile::Encrypt(const std::vector<unsigned char>& data,
    unsigned int serialNumber, const std::vector<unsigned char>& chip) const
{
    const std::vector<unsigned char> key = CalculateKey(Salt(serialNumber), chip);

    // The data, its CRC-32C, zero fill and its length: a whole number of blocks.
    std::vector<unsigned char> frame = data;
    EndianConversion::AppendInt32ToByteVector(Crc32C(data.data(), data.size()), frame, true);
    // Fills up so that data, 4-byte CRC, fill and 4-byte length end on a block boundary. For 20
    // bytes: (16 + 8 - 4) % 16 = 4, and 20 + 4 + 4 + 4 = 32. For 8 bytes the fill is 0 and the
    // frame is 16.
    const size_t fill = (cBlockSize + 8 - data.size() % cBlockSize) % cBlockSize;
    frame.insert(frame.end(), fill, 0);
    // The length goes last, where Decrypt can find it without knowing how much fill there is.
    EndianConversion::AppendInt32ToByteVector(static_cast<unsigned int>(data.size()), frame, true);

    return Cipher(key).Encipher(frame, AES::CBC);
}

std::vector<unsigned char> EepromFile::Decrypt(const std::vector<unsigned char>& data,
    unsigned int serialNumber, const std::vector<unsigned char>& chip) const
{
    // CBC works on whole blocks, and even empty data makes a frame of one block, so anything
    // shorter cannot have come from Encrypt.
    if (data.size() < cBlockSize)
        Fail("Empty eeprom");
    if (data.size() % cBlockSize != 0)
        Fail("Corrupt eeprom data");

    const std::vector<unsigned char> frame
        = Cipher(CalculateKey(Salt(serialNumber), chip)).Decipher(data, AES::CBC);
    const unsigned int length = Word(frame, frame.size() - 4);
    // Added in 64 bits because a length near the 32-bit limit would wrap: 0xFFFFFFFE + 4 would
    // become 2 and pass. The test keeps the CRC word read below inside the frame.
    if (std::uint64_t(length) + 4 > frame.size())
        Fail("Corrupt eeprom data");
    // A wrong serial number or chip identifier gives another key and so garbled data, which shows
    // up here or in the length test above.
    if (Crc32C(frame.data(), length) != Word(frame, length))
        Fail("CRC eeprom");
    return std::vector<unsigned char>(frame.begin(), frame.begin() + length);
}

// Derives the 16-byte key from the chip identifier and the salt by PBKDF2 with SHA-1. The
// iteration count and key size are part of the container format: with other values, existing
// containers could no longer be deciphered.
std::vector<unsigned char> EepromFile::CalculateKey(
    const std::vector<unsigned char>& salt, const std::vector<unsigned char>& chip) const
{
    std::vector<unsigned char> key(cKeySize);
    Utilities::Crypto::PBKDF2_SHA1(chip, salt, cKeyIterations, key.data(), cKeySize);
    return key;
}

// Throws for a wrong length or all zeros, as ChipID does; a bad checksum is still printed.
std::string EepromFile::ChipIdAsHex(const std::vector<unsigned char>& chip)
{
    return ChipID(chip).AsHexString();
}

void Compress(EepromFile& file, const std::vector<unsigned char>& image)
{
    // No image packs to no payload, which building the file refuses.
    if (image.empty()) {
        file.SetEeprom({}, true);
        return;
    }
    // Level -1 selects zlib's default compression. The level matters to the writer alone;
    // inflating does not depend on it.
    const QByteArray packed = qCompress(image.data(), static_cast<qsizetype>(image.size()), -1);
    file.SetEeprom(std::vector<unsigned char>(packed.begin(), packed.end()), true);
}

std::vector<unsigned char> UncompressIfRequired(const EepromFile& file)
{
    const std::vector<unsigned char> payload = file.GetEeprom();
    if (!file.IsEepromCompressedExternally())
        return payload;
    // The declared length is checked before qUncompress uses it to size its buffer. Fewer than 4
    // bytes cannot hold that length; exactly 16 MiB is still accepted.
    if (payload.size() < 4 || Word(payload, 0) > cMaxImageSize)
        return {};
    const QByteArray image = qUncompress(payload.data(), static_cast<qsizetype>(payload.size()));
    return std::vector<unsigned char>(image.begin(), image.end());
}

} // namespace Korvel::DeviceDriver::Nyvel::LowLevel::Tools
