#include "Utilities/Crypto/Base64.h"

#include "Utilities/System/KorvelException.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Korvel::Utilities::Crypto {

const char cBase64[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

namespace Base64 {

namespace {

constexpr int cBase64Error = 0x1002009;
constexpr char cPad = '=';

[[noreturn]] void Fail(const std::string& message)
{
    throw KorvelException(cBase64Error, message);
}

// The 6-bit value of an alphabet character, -1 for any other character.
int Value(char c)
{
    static const std::array<signed char, 256> values = [] {
        std::array<signed char, 256> table;
        table.fill(-1);
        for (int i = 0; i < 64; ++i)
            table[static_cast<unsigned char>(cBase64[i])] = static_cast<signed char>(i);
        return table;
    }();
    return values[static_cast<unsigned char>(c)];
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The 4 characters of a group of 1 to 3 bytes, padded with "=".
void EncodeGroup(const unsigned char* bytes, unsigned long count, char* out)
{
    const unsigned int b0 = bytes[0];
    const unsigned int b1 = count > 1 ? bytes[1] : 0;
    const unsigned int b2 = count > 2 ? bytes[2] : 0;
    out[0] = cBase64[b0 >> 2];
    out[1] = cBase64[((b0 & 0x03) << 4) | (b1 >> 4)];
    out[2] = count > 1 ? cBase64[((b1 & 0x0F) << 2) | (b2 >> 6)] : cPad;
    out[3] = count > 2 ? cBase64[b2 & 0x3F] : cPad;
}

} // namespace

int b64_ntop(
    const unsigned char* data, unsigned long length, char* target, unsigned long targetSize)
{
    unsigned long written = 0;
    for (unsigned long offset = 0; offset < length; offset += 3) {
        if (targetSize - written < 4)
            return -1;
        EncodeGroup(data + offset, std::min(3ul, length - offset), target + written);
        written += 4;
    }
    if (written >= targetSize)
        Fail(std::string());
    target[written] = '\0';
    return static_cast<int>(written);
}

int b64_pton(const char* text, unsigned char* target, unsigned long targetSize)
{
    unsigned long count = 0;
    int position = 0; // within the current group of 4 characters
    const char* c = text;
    for (; *c != '\0' && *c != cPad; ++c) {
        if (IsSpace(*c))
            continue;
        const int value = Value(*c);
        if (value < 0)
            return -1;
        // Each character but the first of a group completes one byte and starts the next
        // with its remaining bits, as the byte after it.
        switch (position) {
        case 0:
            if (target) {
                if (count >= targetSize)
                    return -1;
                target[count] = static_cast<unsigned char>(value << 2);
            }
            break;
        case 1:
            if (target) {
                if (count + 1 >= targetSize)
                    return -1;
                target[count] |= static_cast<unsigned char>(value >> 4);
                target[count + 1] = static_cast<unsigned char>((value & 0x0F) << 4);
            }
            ++count;
            break;
        case 2:
            if (target) {
                if (count + 1 >= targetSize)
                    return -1;
                target[count] |= static_cast<unsigned char>(value >> 2);
                target[count + 1] = static_cast<unsigned char>((value & 0x03) << 6);
            }
            ++count;
            break;
        case 3:
            if (target) {
                if (count >= targetSize)
                    return -1;
                target[count] |= static_cast<unsigned char>(value);
            }
            ++count;
            break;
        }
        position = (position + 1) % 4;
    }

    if (*c != cPad)
        return position == 0 ? static_cast<int>(count) : -1;

    // Padding: one "=" after three characters, two after two.
    if (position < 2)
        return -1;
    ++c;
    if (position == 2) {
        while (IsSpace(*c))
            ++c;
        if (*c != cPad)
            return -1;
        ++c;
    }
    while (IsSpace(*c))
        ++c;
    if (*c != '\0')
        return -1;
    // The bits of the last character that do not fill a byte must be zero.
    if (target && target[count] != 0)
        return -1;
    return static_cast<int>(count);
}

void b64_ntop(const unsigned char* data, unsigned long length, std::string& out)
{
    out.clear();
    out.resize(length * 4 / 3 + 4);
    const int written = b64_ntop(data, length, out.data(), out.size());
    if (written < 0)
        Fail("Base64 dec error");
    out.resize(static_cast<size_t>(written));
}

std::string b64_ntop(const unsigned char* data, unsigned long length)
{
    std::string out;
    b64_ntop(data, length, out);
    return out;
}

void b64_pton(const char* text, std::vector<unsigned char>& out)
{
    out.assign(std::strlen(text) * 3 / 4 + 1, 0);
    const int decoded = b64_pton(text, out.data(), out.size());
    if (decoded < 0)
        Fail("Base64 dec error");
    out.resize(static_cast<size_t>(decoded));
}

std::vector<unsigned char> b64_pton(const char* text)
{
    std::vector<unsigned char> out;
    b64_pton(text, out);
    return out;
}

std::string toBase64(const std::vector<unsigned char>& data)
{
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (size_t offset = 0; offset < data.size(); offset += 3) {
        char group[4];
        EncodeGroup(data.data() + offset, std::min<size_t>(3, data.size() - offset), group);
        text.append(group, 4);
    }
    return text;
}

std::vector<unsigned char> fromBase64(const std::string& text)
{
    std::vector<unsigned char> bytes;
    unsigned int bits = 0;
    int bitCount = 0;
    for (char c : text) {
        const int value = Value(c);
        if (value < 0)
            continue;
        bits = (bits << 6) | static_cast<unsigned int>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<unsigned char>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    return bytes;
}

std::string& CleanUpBase64(std::string& text)
{
    static const std::array<bool, 256> kept = [] {
        std::array<bool, 256> table {};
        for (int i = 0; i < 64; ++i)
            table[static_cast<unsigned char>(cBase64[i])] = true;
        table[static_cast<unsigned char>(cPad)] = true;
        return table;
    }();
    text.erase(std::remove_if(text.begin(), text.end(),
                   [](char c) { return !kept[static_cast<unsigned char>(c)]; }),
        text.end());
    return text;
}

} // namespace Base64
} // namespace Korvel::Utilities::Crypto
