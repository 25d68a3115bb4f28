#include "Utilities/Crypto/SHA1.h"

#include "Utilities/Conversions/EndianConversion.h"

#include <cstdint>
#include <vector>

namespace Korvel::Utilities::Crypto {

using Conversions::EndianConversion;

namespace SHA1_NS {

unsigned int Rol(unsigned int value, int count)
{
    const unsigned int n = static_cast<unsigned int>(count) % 32;
    return n == 0 ? value : (value << n) | (value >> (32 - n));
}

unsigned int Ror(unsigned int value, int count)
{
    const unsigned int n = static_cast<unsigned int>(count) % 32;
    return n == 0 ? value : (value >> n) | (value << (32 - n));
}

unsigned int f(unsigned int b, unsigned int c, unsigned int d, int t)
{
    if (t < 20)
        return (b & c) ^ (~b & d);
    if (t >= 40 && t < 60)
        return (b & c) ^ (b & d) ^ (c & d);
    return b ^ c ^ d;
}

} // namespace SHA1_NS

namespace {

constexpr unsigned int cK[4] = { 0x5a827999, 0x6ed9eba1, 0x8f1bbcdc, 0xca62c1d6 };
constexpr unsigned int cH0[5] = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0 };

void Compress(const unsigned char* block, unsigned int* h)
{
    unsigned int w[80];
    for (int t = 0; t < 16; ++t)
        EndianConversion::ByteArrayToInt32(block + 4 * t, w[t], true);
    for (int t = 16; t < 80; ++t)
        w[t] = SHA1_NS::Rol(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

    unsigned int a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int t = 0; t < 80; ++t) {
        const unsigned int temp
            = SHA1_NS::Rol(a, 5) + SHA1_NS::f(b, c, d, t) + e + cK[t / 20] + w[t];
        e = d;
        d = c;
        c = SHA1_NS::Rol(b, 30);
        b = a;
        a = temp;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

} // namespace

void SHA1(const unsigned char* message, unsigned int length, unsigned int* digest)
{
    for (int i = 0; i < 5; ++i)
        digest[i] = cH0[i];

    const unsigned int fullBlocks = length / 64;
    for (unsigned int i = 0; i < fullBlocks; ++i)
        Compress(message + 64 * i, digest);

    // The tail, a single 1 bit, zeros up to 56 modulo 64 and the length in bits.
    std::vector<unsigned char> tail(message + 64 * fullBlocks, message + length);
    tail.push_back(0x80);
    while (tail.size() % 64 != 56)
        tail.push_back(0);
    const std::uint64_t bits = static_cast<std::uint64_t>(length) * 8;
    EndianConversion::AppendInt32ToByteVector(static_cast<unsigned int>(bits >> 32), tail, true);
    EndianConversion::AppendInt32ToByteVector(static_cast<unsigned int>(bits), tail, true);
    for (size_t offset = 0; offset < tail.size(); offset += 64)
        Compress(tail.data() + offset, digest);
}

} // namespace Korvel::Utilities::Crypto
