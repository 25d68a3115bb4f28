#pragma once

#include "Utilities/Crypto/AES.h"

#include <cstddef>

namespace Korvel::Utilities::Crypto {

// AES on the processor's AES instructions; only for a processor that has them
// (ProcessorSupport::UsesAes). Round keys are 16 bytes each in the cipher's byte order, rounds + 1
// of them.
namespace AesInstructions {

// The AES-128 key schedule: 11 round keys.
void ExpandKey128(const unsigned char* key, unsigned char* roundKeys);
// The inverse cipher's round keys: reversed, the inner ones through InvMixColumns.
void InverseKeys(const unsigned char* roundKeys, unsigned int rounds, unsigned char* inverse);
// The blocks in the mode, as BlockModes runs them; iv is the chaining value.
void Crypt(const unsigned char* roundKeys, const unsigned char* inverseKeys, unsigned int rounds,
    AES::CipherMode mode, bool encipher, const unsigned char* in, unsigned char* out,
    std::size_t blocks, unsigned char* iv);

} // namespace AesInstructions

} // namespace Korvel::Utilities::Crypto
