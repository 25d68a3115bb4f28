#pragma once

#include <vector>

namespace Korvel::Utilities::Crypto {

// HMAC over SHA-1; note the order: message first, key second. The MAC as five words H0 to H4.
void HMAC(const std::vector<unsigned char>& message, const std::vector<unsigned char>& key,
    unsigned int* mac);

// The 20 bytes of a digest or MAC: the words H0 to H4, each most significant byte first.
std::vector<unsigned char> DigestBytes(const unsigned int* words);
void DigestToBytes(const unsigned int* words, unsigned char* bytes);

} // namespace Korvel::Utilities::Crypto
