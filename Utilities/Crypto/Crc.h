#pragma once

#include "Utilities/Crypto/Crc32C.h"

#include <boost/crc.hpp>

namespace Korvel::Utilities::Crypto {

// The 1-Wire CRC-8 of a chip's ROM identifier: x^8 + x^5 + x^4 + 1, least significant bit first,
// initial value 0, no final XOR.
using Crc8OneWire = boost::crc_optimal<8, 0x31, 0, 0, true, true>;

} // namespace Korvel::Utilities::Crypto
