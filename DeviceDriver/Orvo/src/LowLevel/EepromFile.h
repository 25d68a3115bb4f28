#pragma once

#include <array>
#include <string>
#include <vector>

namespace Korvel::DeviceDriver::Nyvel::LowLevel::Tools {

// The chaining start of every container's payload; a container can only be read with the value
// it was written with, so it never changes.
extern const std::array<unsigned char, 16> cIV;

// An instrument's EEPROM image with its identity and firmware parameters, and the container file
// that carries them: a big-endian header, the payload (compressed, then enciphered, as the
// package format says) and a CRC-32C trailer. Every failure throws OrvoException with code 999.
class EepromFile
{
public:
    // Package-format bits.
    static constexpr unsigned int cEnciphered = 0x1;
    static constexpr unsigned int cCompressed = 0x2;
    // The largest memory image an inspection reads, and the largest payload a container
    // carries, written as read: that image compressed without gain (zlib adds well under 0.1 %)
    // and enciphered, with room to spare.
    static constexpr unsigned int cMaxInspectedImageSize = 1u << 20;
    static constexpr unsigned int cMaxPayloadSize = cMaxInspectedImageSize + 0x1000;

    void SetEeprom(const std::vector<unsigned char>& payload, bool compressedExternally);
    void SetSerial(unsigned int value) { serial = value; }
    void SetFWVersion(unsigned short value) { fwVersion = value; }
    void SetRestrictions(unsigned int value) { restrictions = value; }
    void SetChipId(const std::vector<unsigned char>& value) { chipId = value; }
    void SetFirmwareParametersE(unsigned int tickDuration, unsigned int darkPixels,
        unsigned int brightPixels, unsigned int minimalIntegrationTickCount);

    std::vector<unsigned char> GetEeprom() const { return eeprom; }
    std::vector<unsigned char> GetChipId() const { return chipId; }
    unsigned int GetEepromPackageFormat() const { return packageFormat; }
    unsigned int GetSerial() const { return serial; }
    unsigned short GetFWVersion() const { return fwVersion; }
    unsigned int GetTickDuration() const { return tickDuration; }
    unsigned int GetDarkPixels() const { return darkPixels; }
    unsigned int GetBrightPixels() const { return brightPixels; }
    unsigned int GetMinimalIntegrationTickCount() const { return minimalIntegrationTickCount; }
    unsigned int GetRestrictions() const { return restrictions; }
    bool IsEepromCompressedExternally() const { return packageFormat & cCompressed; }

    std::vector<unsigned char> BuildFile() const;
    void ParseFile(const std::vector<unsigned char>& file);

    std::vector<unsigned char> Encrypt(const std::vector<unsigned char>& data, unsigned int serial,
        const std::vector<unsigned char>& chipId) const;
    std::vector<unsigned char> Decrypt(const std::vector<unsigned char>& data, unsigned int serial,
        const std::vector<unsigned char>& chipId) const;
    std::vector<unsigned char> CalculateKey(
        const std::vector<unsigned char>& salt, const std::vector<unsigned char>& chipId) const;

    static std::string ChipIdAsHex(const std::vector<unsigned char>& chipId);

private:
    std::vector<unsigned char> eeprom;
    unsigned int packageFormat = cEnciphered;
    unsigned int serial = 0;
    unsigned short fwVersion = 0;
    std::vector<unsigned char> chipId;
    unsigned int tickDuration = 0;
    unsigned int darkPixels = 0;
    unsigned int brightPixels = 0;
    unsigned int minimalIntegrationTickCount = 0;
    unsigned int restrictions = 0;
};

// Stores the image compressed (Qt's layout: 4 bytes big-endian uncompressed length, then a
// zlib stream) and marks the payload as compressed.
void Compress(EepromFile& file, const std::vector<unsigned char>& image);
// The image: the payload inflated when it is compressed (empty when it is not valid compressed
// data or declares an implausibly large image), otherwise a copy of it.
std::vector<unsigned char> UncompressIfRequired(const EepromFile& file);

} // namespace Korvel::DeviceDriver::Nyvel::LowLevel::Tools
