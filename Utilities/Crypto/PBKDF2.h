#pragma once

#include <string>
#include <vector>

namespace Korvel::Utilities::Crypto {

// PBKDF2 with HMAC-SHA1 as its pseudo-random function; writes length bytes at out.
void PBKDF2_SHA1(const std::vector<unsigned char>& password, const std::vector<unsigned char>& salt,
    unsigned int iterationCount, void* out, unsigned int length);
void PBKDF2_SHA1(const std::string& password, const std::string& salt, unsigned int iterationCount,
    void* out, unsigned int length);

} // namespace Korvel::Utilities::Crypto
