/*
 * Starts the sum at all ones and inverts it at the end, so empty input gives 0.
 */
#include "CrcReference.h"

#include <nmmintrin.h>

#include <cstring>

__attribute__((target("sse4.2"))) std::uint32_t CrcReference(
    const unsigned char* data, std::size_t length)
{
    std::uint64_t crc = 0xFFFFFFFF;
    for (; length >= 8; length -= 8, data += 8) {
        // Copied out because data need not be aligned for a 64-bit read.
        std::uint64_t word;
        std::memcpy(&word, data, sizeof word);
        crc = _mm_crc32_u64(crc, word);
    }
    std::uint32_t narrow = static_cast<std::uint32_t>(crc);
    for (; length > 0; --length, ++data)
        narrow = _mm_crc32_u8(narrow, *data);
    return ~narrow;
}

bool CrcReferenceAvailable()
{
    return __builtin_cpu_supports("sse4.2");
}
