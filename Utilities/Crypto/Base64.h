#pragma once

#include <string>
#include <vector>

namespace Korvel::Utilities::Crypto {

// The standard alphabet; "=" pads.
extern const char cBase64[65];

// Bytes to Base64 text and back, without line breaks. The buffer forms return -1 for a target
// that is too small (encoding: also without room for the terminating zero) or (decoding) for
// text that is not strict Base64, and decoding with a null target only counts the bytes; the
// other forms throw KorvelException 0x1002009 "Base64 dec error" then.
namespace Base64 {

int b64_ntop(
    const unsigned char* data, unsigned long length, char* target, unsigned long targetSize);
int b64_pton(const char* text, unsigned char* target, unsigned long targetSize);

void b64_ntop(const unsigned char* data, unsigned long length, std::string& out);
std::string b64_ntop(const unsigned char* data, unsigned long length);
void b64_pton(const char* text, std::vector<unsigned char>& out);
std::vector<unsigned char> b64_pton(const char* text);

std::string toBase64(const std::vector<unsigned char>& data);
// Lenient: skips every character outside the alphabet and drops left-over bits.
std::vector<unsigned char> fromBase64(const std::string& text);

// Removes every character that is neither in the alphabet nor "=".
std::string& CleanUpBase64(std::string& text);

} // namespace Base64
} // namespace Korvel::Utilities::Crypto
