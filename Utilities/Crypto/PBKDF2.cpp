/*
 * Derives bytes in blocks of 20. Each block is the exclusive or of a chain of MACs under the
 * password: the first over the salt and the block number, each later one over the MAC before it.
 * One HMACKey serves them all, so the password's pads are hashed only once.
 */
#include "Utilities/Crypto/PBKDF2.h"

#include "Utilities/Conversions/EndianConversion.h"
#include "Utilities/Crypto/HMAC.h"
#include "Utilities/Crypto/HMACKey.h"

#include <algorithm>

namespace Korvel::Utilities::Crypto {

namespace {
constexpr unsigned int cDigestSize = 20;
}

void PBKDF2_SHA1(const std::vector<unsigned char>& password, const std::vector<unsigned char>& salt,
    unsigned int iterationCount, void* out, unsigned int length)
{
    const HMACKey prf(password);
    unsigned char* target = static_cast<unsigned char*>(out);
    // Block numbers start at 1. A length of 32 takes two blocks: 20 bytes of the first and 12 of
    // the second.
    for (unsigned int index = 1, done = 0; done < length; ++index) {
        // A fresh copy for each block, as the number is appended to it.
        std::vector<unsigned char> first = salt;
        Conversions::EndianConversion::AppendInt32ToByteVector(index, first, true);

        unsigned char block[cDigestSize] = {};
        unsigned char u[cDigestSize];
        unsigned int mac[5];
        for (unsigned int j = 0; j < iterationCount; ++j) {
            if (j == 0)
                prf.Mac(first.data(), static_cast<unsigned int>(first.size()), mac);
            else
                prf.Mac(u, cDigestSize, mac);
            // These bytes are also the next pass's message.
            DigestToBytes(mac, u);
            for (unsigned int k = 0; k < cDigestSize; ++k)
                block[k] ^= u[k];
        }
        const unsigned int count = std::min(cDigestSize, length - done);
        std::copy_n(block, count, target + done);
        done += count;
    }
}

void PBKDF2_SHA1(const std::string& password, const std::string& salt, unsigned int iterationCount,
    void* out, unsigned int length)
{
    PBKDF2_SHA1(std::vector<unsigned char>(password.begin(), password.end()),
        std::vector<unsigned char>(salt.begin(), salt.end()), iterationCount, out, length);
}

} // namespace Korvel::Utilities::Crypto
