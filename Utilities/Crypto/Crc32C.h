#pragma once

#include <boost/crc.hpp>

#include <cstddef>
#include <cstdint>

namespace Korvel::Utilities::Crypto {

// CRC-32C (Castagnoli): reflected polynomial 0x1EDC6F41, initial value and final XOR all ones.
// On the processor's crc32 instruction where ProcessorSupport allows it, which the object
// decides when it is made; otherwise through boost's tables.
class Crc32C
{
public:
    Crc32C();

    void process_bytes(const void* data, std::size_t length);
    std::uint32_t checksum() const;

private:
    using Portable = boost::crc_optimal<32, 0x1EDC6F41, 0xFFFFFFFF, 0xFFFFFFFF, true, true>;

    bool mInstruction;
    // The register before the final XOR, on the instruction's path.
    std::uint32_t mRegister = 0xFFFFFFFF;
    Portable mPortable;
};

} // namespace Korvel::Utilities::Crypto
