#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace Korvel::Sdk::OrvoRestore {

// A restore file: the memory image of one Orvo, named by its serial number and sealed with a
// CRC-32 (layout in README.md).
class RestoreFile
{
public:
    static constexpr char Magic[] = "NYVELRST";
    static constexpr std::uint16_t Version = 1;
    static constexpr int HeaderSize = 18;
    static constexpr int CrcSize = 4;

    std::uint32_t serialNumber = 0;
    QByteArray image;

    QByteArray ToBytes() const;
    // None when the bytes are not one whole, intact restore file; reason says what is wrong.
    static std::optional<RestoreFile> FromBytes(const QByteArray& bytes, QByteArray* reason);
    static std::uint32_t Crc32(const char* data, int size);
};

} // namespace Korvel::Sdk::OrvoRestore
