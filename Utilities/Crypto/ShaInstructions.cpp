#include "Utilities/Crypto/ShaInstructions.h"

#include <immintrin.h>

#include <utility>

// Compiled for the SHA instructions, by the build for this file alone.

namespace Korvel::Utilities::Crypto::ShaInstructions {

namespace {

// The state as the instructions hold it: a, b, c, d in one register (a highest), e in the
// highest word of another, and the message schedule in four registers of four words.
struct Lanes
{
    __m128i abcd;
    __m128i e0;
    __m128i e1;
    __m128i message[4];
};

// Rounds 4g to 4g + 3. The schedule runs ahead of the rounds: message[(g + 1) % 4] is finished
// here for the next group, the two after it prepared.
template <int g> void Group(Lanes& s)
{
    __m128i& current = s.message[g % 4];
    if constexpr (g == 0) {
        s.e0 = _mm_add_epi32(s.e0, current);
        s.e1 = s.abcd;
        s.abcd = _mm_sha1rnds4_epu32(s.abcd, s.e0, 0);
    } else {
        // The words e of these rounds: those saved before the last group, rotated, plus the
        // schedule's words.
        __m128i& e = g % 2 ? s.e1 : s.e0;
        __m128i& saved = g % 2 ? s.e0 : s.e1;
        e = _mm_sha1nexte_epu32(e, current);
        saved = s.abcd;
        if constexpr (g >= 3 && g <= 18)
            s.message[(g + 1) % 4] = _mm_sha1msg2_epu32(s.message[(g + 1) % 4], current);
        s.abcd = _mm_sha1rnds4_epu32(s.abcd, e, g / 5);
    }
    if constexpr (g >= 1 && g <= 16)
        s.message[(g + 3) % 4] = _mm_sha1msg1_epu32(s.message[(g + 3) % 4], current);
    if constexpr (g >= 2 && g <= 17)
        s.message[(g + 2) % 4] = _mm_xor_si128(s.message[(g + 2) % 4], current);
}

template <int... g> void Groups(std::integer_sequence<int, g...>, Lanes& s)
{
    (Group<g>(s), ...);
}

} // namespace

void Compress(const unsigned char* blocks, std::size_t count, unsigned int* state)
{
    // Each 32-bit word of the block is big-endian, and word 0 goes to the highest lane.
    const __m128i order = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    Lanes s;
    s.abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
    s.e0 = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    for (std::size_t block = 0; block < count; ++block, blocks += 64) {
        const __m128i abcdBefore = s.abcd;
        const __m128i eBefore = s.e0;
        for (int i = 0; i < 4; ++i)
            s.message[i] = _mm_shuffle_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * i)), order);
        Groups(std::make_integer_sequence<int, 20>(), s);
        s.e0 = _mm_sha1nexte_epu32(s.e0, eBefore);
        s.abcd = _mm_add_epi32(s.abcd, abcdBefore);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(s.abcd, 0x1B));
    state[4] = static_cast<unsigned int>(_mm_extract_epi32(s.e0, 3));
}

} // namespace Korvel::Utilities::Crypto::ShaInstructions
