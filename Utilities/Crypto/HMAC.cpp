#include "Utilities/Crypto/HMAC.h"

#include "Utilities/Conversions/EndianConversion.h"
#include "Utilities/Crypto/SHA1.h"

namespace Korvel::Utilities::Crypto {

namespace {
constexpr size_t cBlockSize = 64;
constexpr unsigned char cInnerPad = 0x36;
constexpr unsigned char cOuterPad = 0x5C;
} // namespace

std::vector<unsigned char> DigestBytes(const unsigned int* words)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(20);
    for (int i = 0; i < 5; ++i)
        Conversions::EndianConversion::AppendInt32ToByteVector(words[i], bytes, true);
    return bytes;
}

void HMAC(const std::vector<unsigned char>& message, const std::vector<unsigned char>& key,
    unsigned int* mac)
{
    std::vector<unsigned char> blockKey = key;
    if (blockKey.size() > cBlockSize) {
        unsigned int digest[5];
        SHA1(key.data(), static_cast<unsigned int>(key.size()), digest);
        blockKey = DigestBytes(digest);
    }
    blockKey.resize(cBlockSize, 0);

    std::vector<unsigned char> inner(cBlockSize);
    std::vector<unsigned char> outer(cBlockSize);
    for (size_t i = 0; i < cBlockSize; ++i) {
        inner[i] = blockKey[i] ^ cInnerPad;
        outer[i] = blockKey[i] ^ cOuterPad;
    }
    inner.insert(inner.end(), message.begin(), message.end());
    unsigned int innerDigest[5];
    SHA1(inner.data(), static_cast<unsigned int>(inner.size()), innerDigest);

    const std::vector<unsigned char> innerBytes = DigestBytes(innerDigest);
    outer.insert(outer.end(), innerBytes.begin(), innerBytes.end());
    SHA1(outer.data(), static_cast<unsigned int>(outer.size()), mac);
}

} // namespace Korvel::Utilities::Crypto
