/*
 * Computes a CRC-32C piece by piece. The constructor picks the crc32 instruction or boost's
 * tables, and process_bytes and checksum follow that choice, so a later SetPortable cannot split
 * one sum over two registers. Reading the checksum leaves the register as it is, so more bytes may
 * follow.
 */
#include "Utilities/Crypto/Crc32C.h"

#include "Utilities/Crypto/ProcessorSupport.h"

#include <nmmintrin.h>

#include <cstring>

namespace Korvel::Utilities::Crypto {

namespace {

// Eight bytes per instruction, the rest one by one.
__attribute__((target("sse4.2"))) std::uint32_t Crc32Instruction(
    std::uint32_t crc, const unsigned char* bytes, std::size_t length)
{
    std::uint64_t wide = crc;
    // 20 bytes take two steps of eight, then four single ones.
    for (; length >= 8; length -= 8, bytes += 8) {
        std::uint64_t word;
        // memcpy, as bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes, sizeof word);
        wide = _mm_crc32_u64(wide, word);
    }
    crc = static_cast<std::uint32_t>(wide);
    for (; length > 0; --length, ++bytes)
        crc = _mm_crc32_u8(crc, *bytes);
    return crc;
}

} // namespace

Crc32C::Crc32C()
    : mInstruction(ProcessorSupport::UsesCrc32())
{
}

void Crc32C::process_bytes(const void* data, std::size_t length)
{
    if (length == 0)
        return;
    if (mInstruction)
        mRegister = Crc32Instruction(mRegister, static_cast<const unsigned char*>(data), length);
    else
        mPortable.process_bytes(data, length);
}

std::uint32_t Crc32C::checksum() const
{
    return mInstruction ? ~mRegister : mPortable.checksum();
}

} // namespace Korvel::Utilities::Crypto
