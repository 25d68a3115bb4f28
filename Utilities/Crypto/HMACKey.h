#pragma once

#include <vector>

namespace Korvel::Utilities::Crypto {

// HMAC-SHA1 under one key. The key's inner and outer pad blocks are hashed once, and every MAC
// under the key goes on from those two states, as PBKDF2 makes thousands of them.
class HMACKey
{
public:
    explicit HMACKey(const std::vector<unsigned char>& key);

    // The MAC as five words H0 to H4.
    void Mac(const unsigned char* message, unsigned int length, unsigned int* mac) const;

private:
    unsigned int mInner[5];
    unsigned int mOuter[5];
};

} // namespace Korvel::Utilities::Crypto
