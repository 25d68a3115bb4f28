#pragma once

namespace Korvel::Utilities::Crypto {

namespace SHA1_NS {
unsigned int Rol(unsigned int value, int count);
unsigned int Ror(unsigned int value, int count);
// The round function for round t (0 to 79): choice, parity or majority.
unsigned int f(unsigned int b, unsigned int c, unsigned int d, int t);
} // namespace SHA1_NS

// SHA-1 of length bytes; the digest as five words H0 to H4 in the processor's integer form.
void SHA1(const unsigned char* message, unsigned int length, unsigned int* digest);

} // namespace Korvel::Utilities::Crypto
