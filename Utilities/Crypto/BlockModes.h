#pragma once

#include "Utilities/Crypto/AES.h"

#include <cstddef>

namespace Korvel::Utilities::Crypto {

// The four modes of operation over whole blocks, written once for both ways of running the
// rounds (the portable tables and the processor's AES instructions). An Engine gives its Block
// type, static Load, Store and Xor, cLanes, and Rounds<encipher, n>(Block*) const, which runs n
// blocks through the cipher (encipher false: the inverse cipher) together. Where the mode lets
// blocks run independently (ECB, CBC and CFB deciphering) cLanes of them go together, so that
// their rounds overlap. iv is the chaining value, carried to the next call. Each group of blocks
// is read before it is written, so in and out may be the same buffer.
template <typename Engine> class BlockModes
{
public:
    using Block = typename Engine::Block;

    static void Crypt(const Engine& engine, AES::CipherMode mode, bool encipher,
        const unsigned char* in, unsigned char* out, std::size_t blocks, unsigned char* iv)
    {
        Block chain = Engine::Load(iv);
        switch (mode) {
        case AES::ECB:
            if (encipher)
                Grouped<Independent, true>(engine, in, out, blocks, chain);
            else
                Grouped<Independent, false>(engine, in, out, blocks, chain);
            break;
        case AES::CBC:
            if (encipher) {
                for (std::size_t i = 0; i < blocks; ++i) {
                    chain = Engine::Xor(chain, Engine::Load(in + cBlockSize * i));
                    engine.template Rounds<true, 1>(&chain);
                    Engine::Store(chain, out + cBlockSize * i);
                }
            } else {
                Grouped<Chained, false>(engine, in, out, blocks, chain);
            }
            break;
        case AES::CFB:
            if (encipher) {
                for (std::size_t i = 0; i < blocks; ++i) {
                    engine.template Rounds<true, 1>(&chain);
                    chain = Engine::Xor(chain, Engine::Load(in + cBlockSize * i));
                    Engine::Store(chain, out + cBlockSize * i);
                }
            } else {
                Grouped<Chained, true>(engine, in, out, blocks, chain);
            }
            break;
        case AES::OFB:
            for (std::size_t i = 0; i < blocks; ++i) {
                engine.template Rounds<true, 1>(&chain);
                Engine::Store(
                    Engine::Xor(chain, Engine::Load(in + cBlockSize * i)), out + cBlockSize * i);
            }
            break;
        }
        Engine::Store(chain, iv);
    }

private:
    static constexpr std::size_t cBlockSize = 16;

    // Whole groups of cLanes blocks, then the rest one by one.
    template <template <bool, std::size_t> class Step, bool flag>
    static void Grouped(const Engine& engine, const unsigned char* in, unsigned char* out,
        std::size_t blocks, Block& chain)
    {
        std::size_t done = 0;
        for (; done + Engine::cLanes <= blocks; done += Engine::cLanes)
            Step<flag, Engine::cLanes>::Run(
                engine, in + cBlockSize * done, out + cBlockSize * done, chain);
        for (; done < blocks; ++done)
            Step<flag, 1>::Run(engine, in + cBlockSize * done, out + cBlockSize * done, chain);
    }

    // ECB: every block alone.
    template <bool encipher, std::size_t n> struct Independent
    {
        [[gnu::always_inline]] static void Run(
            const Engine& engine, const unsigned char* in, unsigned char* out, Block&)
        {
            Block group[n];
            for (std::size_t i = 0; i < n; ++i)
                group[i] = Engine::Load(in + cBlockSize * i);
            engine.template Rounds<encipher, n>(group);
            for (std::size_t i = 0; i < n; ++i)
                Engine::Store(group[i], out + cBlockSize * i);
        }
    };

    // CBC deciphering (the ciphertext through the inverse cipher, then the block before it
    // added) and CFB deciphering (the block before through the cipher, then the ciphertext
    // added): each block needs only ciphertext. chain is the block before the first.
    template <bool cfb, std::size_t n> struct Chained
    {
        [[gnu::always_inline]] static void Run(
            const Engine& engine, const unsigned char* in, unsigned char* out, Block& chain)
        {
            Block cipher[n];
            Block group[n];
            for (std::size_t i = 0; i < n; ++i)
                cipher[i] = Engine::Load(in + cBlockSize * i);
            for (std::size_t i = 0; i < n; ++i)
                group[i] = cfb ? (i == 0 ? chain : cipher[i - 1]) : cipher[i];
            engine.template Rounds<cfb, n>(group);
            for (std::size_t i = 0; i < n; ++i)
                Engine::Store(
                    Engine::Xor(group[i], cfb ? cipher[i] : (i == 0 ? chain : cipher[i - 1])),
                    out + cBlockSize * i);
            chain = cipher[n - 1];
        }
    };
};

} // namespace Korvel::Utilities::Crypto
