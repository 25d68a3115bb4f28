/*
 * Runs AES on x86 AES instructions: a key schedule is expanded, turned into its decryption form,
 * and then applied to blocks. ExpandKey128 covers 128-bit keys only, while InverseKeys and Crypt
 * take the round count and so serve schedules of other lengths. InverseKeys reads a finished
 * schedule, so it has to run after expansion. Engine supplies load, store, xor and the rounds to
 * the BlockModes template, which receives the mode, the data and the chaining value.
 */
#include "Utilities/Crypto/AesInstructions.h"

#include <immintrin.h>

// Compiled for the AES instructions (the build says so for this file alone), so that the modes
// take in the rounds.
#include "Utilities/Crypto/BlockModes.h"

namespace Korvel::Utilities::Crypto::AesInstructions {

namespace {

constexpr std::size_t cBlockSize = 16;

class Engine
{
public:
    using Block = __m128i;
    // Enough blocks to keep the AES unit busy while each instruction waits for the one before.
    static constexpr std::size_t cLanes = 8;

    // Only the pointers are kept, so both schedules must outlive the engine. Each holds rounds + 1
    // keys: 176 bytes for 10 rounds.
    Engine(const unsigned char* keys, const unsigned char* inverseKeys, unsigned int rounds)
        : mKeys(keys)
        , mInverseKeys(inverseKeys)
        , mRounds(rounds)
    {
    }

    static Block Load(const unsigned char* bytes)
    {
        // The unaligned load lets callers pass byte pointers of any alignment.
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    }

    static void Store(Block block, unsigned char* bytes)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), block);
    }

    static Block Xor(Block a, Block b) { return _mm_xor_si128(a, b); }

    // Inlined, so that the blocks stay in registers.
    template <bool encipher, std::size_t n> [[gnu::always_inline]] void Rounds(Block* blocks) const
    {
        const unsigned char* keys = encipher ? mKeys : mInverseKeys;
        const __m128i first = Load(keys);
#pragma GCC unroll 8
        for (std::size_t i = 0; i < n; ++i)
            blocks[i] = _mm_xor_si128(blocks[i], first);
#pragma GCC unroll 14
        // With 10 rounds this applies keys 1 to 9; key 10, at byte 160, goes to the last-round
        // instruction, which leaves out the column mixing.
        for (unsigned int round = 1; round < mRounds; ++round) {
            const __m128i key = Load(keys + cBlockSize * round);
#pragma GCC unroll 8
            for (std::size_t i = 0; i < n; ++i)
                blocks[i] = encipher ? _mm_aesenc_si128(blocks[i], key)
                                     : _mm_aesdec_si128(blocks[i], key);
        }
        const __m128i last = Load(keys + cBlockSize * mRounds);
#pragma GCC unroll 8
        for (std::size_t i = 0; i < n; ++i)
            blocks[i] = encipher ? _mm_aesenclast_si128(blocks[i], last)
                                 : _mm_aesdeclast_si128(blocks[i], last);
    }

private:
    const unsigned char* mKeys;
    const unsigned char* mInverseKeys;
    unsigned int mRounds;
};

// One step of the AES-128 key schedule: rcon is the round constant.
template <int rcon> __m128i NextKey(__m128i key)
{
    // 0xFF copies the top word, the rotated and substituted last column xored with rcon, into all
    // four columns.
    const __m128i assist = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(key, rcon), 0xFF);
    // Three shifted xors build running sums: columns a, b, c, d become a, a^b, a^b^c, a^b^c^d,
    // which is how each new column depends on the one before it.
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, assist);
}

} // namespace

void ExpandKey128(const unsigned char* key, unsigned char* roundKeys)
{
    __m128i k = Engine::Load(key);
    Engine::Store(k, roundKeys);
    Engine::Store(k = NextKey<0x01>(k), roundKeys + 16);
    Engine::Store(k = NextKey<0x02>(k), roundKeys + 32);
    Engine::Store(k = NextKey<0x04>(k), roundKeys + 48);
    Engine::Store(k = NextKey<0x08>(k), roundKeys + 64);
    Engine::Store(k = NextKey<0x10>(k), roundKeys + 80);
    Engine::Store(k = NextKey<0x20>(k), roundKeys + 96);
    Engine::Store(k = NextKey<0x40>(k), roundKeys + 112);
    Engine::Store(k = NextKey<0x80>(k), roundKeys + 128);
    // Doubling 0x80 overflows the byte and reduces to 0x1B in the AES field. The constants are
    // template arguments because the instruction takes only an immediate.
    Engine::Store(k = NextKey<0x1B>(k), roundKeys + 144);
    Engine::Store(NextKey<0x36>(k), roundKeys + 160);
}

// With 10 rounds, inverse key 1 comes from round key 9, at byte 144. The buffers must not overlap,
// since the first store would overwrite round key 0 before the last line reads it.
void InverseKeys(const unsigned char* roundKeys, unsigned int rounds, unsigned char* inverse)
{
    Engine::Store(Engine::Load(roundKeys + cBlockSize * rounds), inverse);
    for (unsigned int round = 1; round < rounds; ++round)
        Engine::Store(_mm_aesimc_si128(Engine::Load(roundKeys + cBlockSize * (rounds - round))),
            inverse + cBlockSize * round);
    Engine::Store(Engine::Load(roundKeys), inverse + cBlockSize * rounds);
}

void Crypt(const unsigned char* roundKeys, const unsigned char* inverseKeys, unsigned int rounds,
    AES::CipherMode mode, bool encipher, const unsigned char* in, unsigned char* out,
    std::size_t blocks, unsigned char* iv)
{
    BlockModes<Engine>::Crypt(
        Engine(roundKeys, inverseKeys, rounds), mode, encipher, in, out, blocks, iv);
}

} // namespace Korvel::Utilities::Crypto::AesInstructions
