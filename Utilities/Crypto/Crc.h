#pragma once

#include <boost/crc.hpp>

namespace Korvel::Utilities::Crypto {

// CRC-32C (Castagnoli): reflected polynomial 0x1EDC6F41, initial value and final XOR all ones.
using Crc32C = boost::crc_optimal<32, 0x1EDC6F41, 0xFFFFFFFF, 0xFFFFFFFF, true, true>;

// The 1-Wire CRC-8 of a chip's ROM identifier: x^8 + x^5 + x^4 + 1, least significant bit first,
// initial value 0, no final XOR.
using Crc8OneWire = boost::crc_optimal<8, 0x31, 0, 0, true, true>;

} // namespace Korvel::Utilities::Crypto
