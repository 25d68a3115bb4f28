/*
 * Computes HMAC-SHA1 as a hash within a hash. The constructor takes the key's two pad blocks into
 * two saved states; Mac finishes copies of them, the inner over the message and the outer over the
 * inner digest. Mac changes no member, so one object serves many messages.
 */
#include "Utilities/Crypto/HMACKey.h"

#include "Utilities/Crypto/HMAC.h"
#include "Utilities/Crypto/SHA1.h"

#include <algorithm>

namespace Korvel::Utilities::Crypto {

namespace {
constexpr unsigned int cBlockSize = 64;
constexpr unsigned int cDigestSize = 20;
constexpr unsigned char cInnerPad = 0x36;
constexpr unsigned char cOuterPad = 0x5C;
} // namespace

HMACKey::HMACKey(const std::vector<unsigned char>& key)
{
    // A key longer than a block is replaced by its digest, then padded with zeros to a block.
    unsigned char blockKey[cBlockSize] = {};
    if (key.size() > cBlockSize) {
        unsigned int digest[5];
        SHA1(key.data(), static_cast<unsigned int>(key.size()), digest);
        // Fills 20 of the 64 bytes; the other 44 stay zero.
        DigestToBytes(digest, blockKey);
    } else {
        std::copy(key.begin(), key.end(), blockKey);
    }
    unsigned char inner[cBlockSize];
    unsigned char outer[cBlockSize];
    for (unsigned int i = 0; i < cBlockSize; ++i) {
        inner[i] = blockKey[i] ^ cInnerPad;
        outer[i] = blockKey[i] ^ cOuterPad;
    }
    SHA1_NS::Initialise(mInner);
    SHA1_NS::Compress(inner, mInner);
    SHA1_NS::Initialise(mOuter);
    SHA1_NS::Compress(outer, mOuter);
}

void HMACKey::Mac(const unsigned char* message, unsigned int length, unsigned int* mac) const
{
    unsigned int inner[5];
    std::copy(mInner, mInner + 5, inner);
    // The pad block is already in the state but counts in the padded length: 3 message bytes give
    // (64 + 3) * 8 = 536 bits.
    SHA1_NS::Finish(message, length, cBlockSize, inner);
    unsigned char innerBytes[cDigestSize];
    DigestToBytes(inner, innerBytes);
    std::copy(mOuter, mOuter + 5, mac);
    SHA1_NS::Finish(innerBytes, cDigestSize, cBlockSize, mac);
}

} // namespace Korvel::Utilities::Crypto
