/*
 * Derives the identifier from two seeds of the serial, stored low byte first, then checksums the
 * result.
 */
#include "Sdk/Bench/ChipIdentifier.h"

#include "Sdk/Bench/SerialSeed.h"

namespace Korvel::Sdk::Bench {

namespace {

constexpr std::uint8_t cFamilyCode = 0x2D;

// Bits enter lowest first, so the register shifts right and 0x8C is the polynomial 0x31
// bit-reversed. The single byte 0x01 gives 0x5E.
std::uint8_t OneWireCrc(const std::uint8_t* bytes, int count)
{
    std::uint8_t crc = 0;
    for (int i = 0; i < count; ++i) {
        std::uint8_t byte = bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = (crc ^ byte) & 0x01;
            crc >>= 1;
            if (mix)
                crc ^= 0x8C;
            byte >>= 1;
        }
    }
    return crc;
}

} // namespace

std::array<std::uint8_t, 8> ChipIdentifier::Of(const QString& serial)
{
    std::array<std::uint8_t, 8> id {};
    id[0] = cFamilyCode;
    const std::uint32_t high = SerialSeed::Of(serial, 70);
    const std::uint32_t low = SerialSeed::Of(serial, 71);
    for (int i = 0; i < 4; ++i)
        id[1 + i] = static_cast<std::uint8_t>(high >> (8 * i));
    // Only the low 16 bits of this seed are used.
    id[5] = static_cast<std::uint8_t>(low);
    id[6] = static_cast<std::uint8_t>(low >> 8);
    // Must come last, since it covers id[0] to id[6].
    id[7] = OneWireCrc(id.data(), 7);
    return id;
}

} // namespace Korvel::Sdk::Bench
