#include "Utilities/Crypto/SHA1.h"

#include "Utilities/Crypto/ProcessorSupport.h"
#include "Utilities/Crypto/ShaInstructions.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace Korvel::Utilities::Crypto {

namespace {

constexpr unsigned int cK[4] = { 0x5a827999, 0x6ed9eba1, 0x8f1bbcdc, 0xca62c1d6 };
constexpr unsigned int cH0[5] = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0 };
constexpr unsigned int cBlockSize = 64;
// Where the message length in bits stands in the last block.
constexpr unsigned int cLengthOffset = 56;

// A rotation by a fixed count, which the compiler sees through (the exported Rol can be
// replaced at load time, so calls to it are not inlined).
template <int count> unsigned int RotateLeft(unsigned int value)
{
    return (value << count) | (value >> (32 - count));
}

unsigned int Choice(unsigned int b, unsigned int c, unsigned int d)
{
    return d ^ (b & (c ^ d));
}

unsigned int Parity(unsigned int b, unsigned int c, unsigned int d)
{
    return b ^ c ^ d;
}

unsigned int Majority(unsigned int b, unsigned int c, unsigned int d)
{
    return (b & c) | (d & (b | c));
}

unsigned int BigEndian(const unsigned char* bytes)
{
    return (static_cast<unsigned int>(bytes[0]) << 24) | (static_cast<unsigned int>(bytes[1]) << 16)
        | (static_cast<unsigned int>(bytes[2]) << 8) | static_cast<unsigned int>(bytes[3]);
}

// Four words of the schedule, in the vector registers of any processor that has them.
using Words = std::uint32_t __attribute__((vector_size(16)));

template <int count> Words RotateLeft(Words value)
{
    return (value << count) | (value >> (32 - count));
}

// The schedule's words 0 to 79, each with its round's constant added. Four words at a time:
// the last of four depends on the first, so it is computed without it and the first's share
// added afterwards (rotation distributes over exclusive or), and no word waits for the one
// just before it.
void Schedule(const unsigned char* block, unsigned int* wk)
{
    const Words zero = { 0, 0, 0, 0 };
    Words w[4];
    for (int i = 0; i < 4; ++i) {
        const unsigned char* bytes = block + 16 * i;
        w[i] = Words { BigEndian(bytes), BigEndian(bytes + 4), BigEndian(bytes + 8),
            BigEndian(bytes + 12) };
        const Words sum = w[i] + cK[0];
        std::memcpy(wk + 4 * i, &sum, sizeof sum);
    }
    for (int t = 16; t < 80; t += 4) {
        // w[0] holds words t - 16 to t - 13, w[3] words t - 4 to t - 1.
        Words next = w[0] ^ __builtin_shufflevector(w[0], w[1], 2, 3, 4, 5) ^ w[2]
            ^ __builtin_shufflevector(w[3], zero, 1, 2, 3, 4);
        next = RotateLeft<1>(next);
        next ^= RotateLeft<1>(__builtin_shufflevector(next, zero, 4, 4, 4, 0));
        const Words sum = next + cK[t / 20];
        std::memcpy(wk + t, &sum, sizeof sum);
        w[0] = w[1];
        w[1] = w[2];
        w[2] = w[3];
        w[3] = next;
    }
}

template <int t> unsigned int RoundFunction(unsigned int b, unsigned int c, unsigned int d)
{
    if constexpr (t < 20)
        return Choice(b, c, d);
    else if constexpr (t >= 40 && t < 60)
        return Majority(b, c, d);
    else
        return Parity(b, c, d);
}

// Round t. The caller passes the five words rotated, so that no word moves between rounds.
template <int t>
void Round(const unsigned int* wk, unsigned int a, unsigned int& b, unsigned int c, unsigned int d,
    unsigned int& e)
{
    e += RotateLeft<5>(a) + RoundFunction<t>(b, c, d) + wk[t];
    b = RotateLeft<30>(b);
}

// Rounds t to t + 4, after which the words stand where they started.
template <int t>
void FiveRounds(const unsigned int* w, unsigned int& a, unsigned int& b, unsigned int& c,
    unsigned int& d, unsigned int& e)
{
    Round<t>(w, a, b, c, d, e);
    Round<t + 1>(w, e, a, b, c, d);
    Round<t + 2>(w, d, e, a, b, c);
    Round<t + 3>(w, c, d, e, a, b);
    Round<t + 4>(w, b, c, d, e, a);
}

template <int... group>
void Rounds(std::integer_sequence<int, group...>, const unsigned int* w, unsigned int& a,
    unsigned int& b, unsigned int& c, unsigned int& d, unsigned int& e)
{
    (FiveRounds<5 * group>(w, a, b, c, d, e), ...);
}

void CompressPortably(const unsigned char* block, unsigned int* state)
{
    unsigned int wk[80];
    Schedule(block, wk);
    unsigned int a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    Rounds(std::make_integer_sequence<int, 16>(), wk, a, b, c, d, e);
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

void CompressBlocks(const unsigned char* blocks, unsigned int count, unsigned int* state)
{
    if (count == 0)
        return;
    if (ProcessorSupport::UsesSha()) {
        ShaInstructions::Compress(blocks, count, state);
        return;
    }
    for (unsigned int i = 0; i < count; ++i)
        CompressPortably(blocks + cBlockSize * i, state);
}

} // namespace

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
        return Choice(b, c, d);
    if (t >= 40 && t < 60)
        return Majority(b, c, d);
    return Parity(b, c, d);
}

void Initialise(unsigned int* state)
{
    std::memcpy(state, cH0, sizeof cH0);
}

void Compress(const unsigned char* block, unsigned int* state)
{
    CompressBlocks(block, 1, state);
}

void Finish(
    const unsigned char* rest, unsigned int length, std::uint64_t prefixLength, unsigned int* state)
{
    const unsigned int fullBlocks = length / cBlockSize;
    CompressBlocks(rest, fullBlocks, state);

    // The tail, a single 1 bit, zeros up to 56 modulo 64 and the length in bits: one block or
    // two.
    unsigned char tail[2 * cBlockSize] = {};
    const unsigned int tailLength = length % cBlockSize;
    // An empty message comes as a null pointer, which memcpy may not be given.
    if (tailLength > 0)
        std::memcpy(tail, rest + cBlockSize * fullBlocks, tailLength);
    tail[tailLength] = 0x80;
    const unsigned int tailSize = tailLength < cLengthOffset ? cBlockSize : 2 * cBlockSize;
    const std::uint64_t bits = (prefixLength + length) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (unsigned int offset = 0; offset < tailSize; offset += cBlockSize)
        Compress(tail + offset, state);
}

} // namespace SHA1_NS

void SHA1(const unsigned char* message, unsigned int length, unsigned int* digest)
{
    SHA1_NS::Initialise(digest);
    SHA1_NS::Finish(message, length, 0, digest);
}

} // namespace Korvel::Utilities::Crypto
