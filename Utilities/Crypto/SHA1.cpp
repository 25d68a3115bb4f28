#include "Utilities/Crypto/SHA1.h"

#include "Utilities/Crypto/ProcessorSupport.h"
#include "Utilities/Crypto/ShaInstructions.h"

#include <cstddef>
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

// Blocks in the order they are hashed, count in all: firstCount from first, the rest from
// second (a message's whole blocks, then its padded tail).
struct BlockSequence
{
    const unsigned char* first;
    std::size_t firstCount;
    const unsigned char* second;
    std::size_t count;

    const unsigned char* Block(std::size_t i) const
    {
        return i < firstCount ? first + cBlockSize * i : second + cBlockSize * (i - firstCount);
    }
};

// Four words of the schedule, in the vector registers of any processor that has them.
using Words = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));

template <int count> Words RotateLeft(Words value)
{
    return (value << count) | (value >> (32 - count));
}

// Four big-endian words. Without a byte shuffle in the baseline instruction set, the halves of
// each word change places and then the bytes of each half.
Words BigEndianWords(const unsigned char* bytes)
{
    Halves halves;
    std::memcpy(&halves, bytes, sizeof halves);
    halves = __builtin_shufflevector(halves, halves, 1, 0, 3, 2, 5, 4, 7, 6);
    return reinterpret_cast<Words>((halves << 8) | (halves >> 8));
}

// The schedule of one block: its words 0 to 79, each with its round's constant added, go to wk.
struct Schedule
{
    const unsigned char* block;
    unsigned int* wk;
    Words w[20];
};

// Words 4i to 4i + 3. Up to word 31, the last of four depends on the first, so it is computed
// without it and the first's share added afterwards (rotation distributes over exclusive or).
// From word 32 on, w[t] = (w[t-6] ^ w[t-16] ^ w[t-28] ^ w[t-32]) <<< 2 (the recurrence applied
// to itself), which no word of the four depends on.
template <int i> void ScheduleGroup(Schedule& schedule)
{
    Words* w = schedule.w;
    const Words zero = { 0, 0, 0, 0 };
    if constexpr (i < 4) {
        w[i] = BigEndianWords(schedule.block + 16 * i);
    } else if constexpr (i < 8) {
        const Words next
            = RotateLeft<1>(w[i - 4] ^ __builtin_shufflevector(w[i - 4], w[i - 3], 2, 3, 4, 5)
                ^ w[i - 2] ^ __builtin_shufflevector(w[i - 1], zero, 1, 2, 3, 4));
        w[i] = next ^ RotateLeft<1>(__builtin_shufflevector(next, zero, 4, 4, 4, 0));
    } else {
        w[i] = RotateLeft<2>(__builtin_shufflevector(w[i - 2], w[i - 1], 2, 3, 4, 5) ^ w[i - 4]
            ^ w[i - 7] ^ w[i - 8]);
    }
    const Words sum = w[i] + cK[i / 5];
    std::memcpy(schedule.wk + 4 * i, &sum, sizeof sum);
}

template <int... i> void ScheduleGroups(std::integer_sequence<int, i...>, Schedule& schedule)
{
    (ScheduleGroup<i>(schedule), ...);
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

// Round t of one block, with a share of the next block's schedule when there is one: the vector
// unit computes it while the rounds keep the integer unit busy. The caller passes the five
// words rotated, so that no word moves between rounds.
template <bool withNext, int t>
void Round(const unsigned int* wk, Schedule& next, unsigned int a, unsigned int& b, unsigned int c,
    unsigned int d, unsigned int& e)
{
    if constexpr (withNext && t % 4 == 0)
        ScheduleGroup<t / 4>(next);
    e += RotateLeft<5>(a) + RoundFunction<t>(b, c, d) + wk[t];
    b = RotateLeft<30>(b);
}

// Rounds t to t + 4, after which the words stand where they started.
template <bool withNext, int t>
void FiveRounds(const unsigned int* wk, Schedule& next, unsigned int& a, unsigned int& b,
    unsigned int& c, unsigned int& d, unsigned int& e)
{
    Round<withNext, t>(wk, next, a, b, c, d, e);
    Round<withNext, t + 1>(wk, next, e, a, b, c, d);
    Round<withNext, t + 2>(wk, next, d, e, a, b, c);
    Round<withNext, t + 3>(wk, next, c, d, e, a, b);
    Round<withNext, t + 4>(wk, next, b, c, d, e, a);
}

template <bool withNext, int... group>
void Rounds(std::integer_sequence<int, group...>, const unsigned int* wk, Schedule& next,
    unsigned int* state)
{
    unsigned int a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    (FiveRounds<withNext, 5 * group>(wk, next, a, b, c, d, e), ...);
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

// The rounds read their words from memory (one instruction each), while the schedule of the
// block after is computed among them; one body, so that the five words stay in registers, from
// block to block too.
[[gnu::flatten]] void CompressPortably(const BlockSequence& blocks, unsigned int* state)
{
    unsigned int words[5];
    std::memcpy(words, state, sizeof words);
    alignas(16) unsigned int wk[2][80];
    Schedule next { blocks.Block(0), wk[0], {} };
    ScheduleGroups(std::make_integer_sequence<int, 20>(), next);
    const auto groups = std::make_integer_sequence<int, 16>();
    for (std::size_t i = 0; i + 1 < blocks.count; ++i) {
        next.block = blocks.Block(i + 1);
        next.wk = wk[(i + 1) % 2];
        Rounds<true>(groups, wk[i % 2], next, words);
    }
    Rounds<false>(groups, wk[(blocks.count - 1) % 2], next, words);
    std::memcpy(state, words, sizeof words);
}

void CompressBlocks(const BlockSequence& blocks, unsigned int* state)
{
    if (blocks.count == 0)
        return;
    if (ProcessorSupport::UsesSha()) {
        ShaInstructions::Compress(blocks.first, blocks.firstCount, state);
        ShaInstructions::Compress(blocks.second, blocks.count - blocks.firstCount, state);
        return;
    }
    CompressPortably(blocks, state);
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
    CompressBlocks({ block, 1, nullptr, 1 }, state);
}

void Finish(
    const unsigned char* rest, unsigned int length, std::uint64_t prefixLength, unsigned int* state)
{
    const unsigned int fullBlocks = length / cBlockSize;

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
    CompressBlocks({ rest, fullBlocks, tail, fullBlocks + tailSize / cBlockSize }, state);
}

} // namespace SHA1_NS

void SHA1(const unsigned char* message, unsigned int length, unsigned int* digest)
{
    SHA1_NS::Initialise(digest);
    SHA1_NS::Finish(message, length, 0, digest);
}

} // namespace Korvel::Utilities::Crypto
