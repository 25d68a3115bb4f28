/*
 * Turns digest words into bytes and offers a one-shot HMAC, which sets up an HMACKey for a single
 * message; with many messages under one key, keeping the HMACKey saves that setup.
 */
#include "Utilities/Crypto/HMAC.h"

#include "Utilities/Conversions/EndianConversion.h"
#include "Utilities/Crypto/HMACKey.h"

namespace Korvel::Utilities::Crypto {

void DigestToBytes(const unsigned int* words, unsigned char* bytes)
{
    // The word 0x67452301 becomes 67 45 23 01.
    for (int i = 0; i < 5; ++i)
        Conversions::EndianConversion::Int32ToByteArray(words[i], bytes + 4 * i, true);
}

std::vector<unsigned char> DigestBytes(const unsigned int* words)
{
    std::vector<unsigned char> bytes(20);
    DigestToBytes(words, bytes.data());
    return bytes;
}

void HMAC(const std::vector<unsigned char>& message, const std::vector<unsigned char>& key,
    unsigned int* mac)
{
    HMACKey(key).Mac(message.data(), static_cast<unsigned int>(message.size()), mac);
}

} // namespace Korvel::Utilities::Crypto
