#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace Korvel::Sdk::Bench {

// The 8-byte chip identifier of a simulated instrument, fixed for its serial: the family code,
// six bytes from the serial and the 1-Wire CRC-8 of the seven before it.
class ChipIdentifier
{
public:
    static std::array<std::uint8_t, 8> Of(const QString& serial);
};

} // namespace Korvel::Sdk::Bench
