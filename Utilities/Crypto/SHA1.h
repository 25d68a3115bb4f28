#pragma once

#include <cstdint>

namespace Korvel::Utilities::Crypto {

namespace SHA1_NS {
unsigned int Rol(unsigned int value, int count);
unsigned int Ror(unsigned int value, int count);
// The round function for round t (0 to 79): choice, parity or majority.
unsigned int f(unsigned int b, unsigned int c, unsigned int d, int t);

// The five words of the state before the first block.
void Initialise(unsigned int* state);
// Takes one 64-byte block into the state.
void Compress(const unsigned char* block, unsigned int* state);
// Takes the rest of a message into a state that holds its first prefixLength bytes (whole
// blocks), and pads it: the state becomes the digest.
void Finish(const unsigned char* rest, unsigned int length, std::uint64_t prefixLength,
    unsigned int* state);
} // namespace SHA1_NS

// SHA-1 of length bytes; the digest as five words H0 to H4 in the processor's integer form.
void SHA1(const unsigned char* message, unsigned int length, unsigned int* digest);

} // namespace Korvel::Utilities::Crypto
