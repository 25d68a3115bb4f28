#include "Utilities/Crypto/PBKDF2.h"

#include "Utilities/Conversions/EndianConversion.h"
#include "Utilities/Crypto/HMAC.h"

#include <algorithm>

namespace Korvel::Utilities::Crypto {

namespace {
constexpr unsigned int cDigestSize = 20;
}

void PBKDF2_SHA1(const std::vector<unsigned char>& password, const std::vector<unsigned char>& salt,
    unsigned int iterationCount, void* out, unsigned int length)
{
    unsigned char* target = static_cast<unsigned char*>(out);
    for (unsigned int index = 1, done = 0; done < length; ++index) {
        std::vector<unsigned char> message = salt;
        Conversions::EndianConversion::AppendInt32ToByteVector(index, message, true);

        std::vector<unsigned char> block(cDigestSize, 0);
        unsigned int mac[5];
        for (unsigned int j = 0; j < iterationCount; ++j) {
            HMAC(message, password, mac);
            message = DigestBytes(mac);
            for (unsigned int k = 0; k < cDigestSize; ++k)
                block[k] ^= message[k];
        }
        const unsigned int count = std::min(cDigestSize, length - done);
        std::copy_n(block.begin(), count, target + done);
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
