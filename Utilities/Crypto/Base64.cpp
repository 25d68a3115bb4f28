#include "Utilities/Crypto/Base64.h"

#include "Utilities/System/KorvelException.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// Each character's 6-bit value placed where it stands in a group of four, so that one group
// decodes with four lookups; a character outside the alphabet sets cInvalidGroup.
constexpr std::uint32_t cInvalidGroup = 0x01000000;

struct GroupTables
{
    std::array<std::array<std::uint32_t, 256>, 4> shifted;

    std::uint32_t Decode(const char* c) const
    {
        return shifted[0][static_cast<unsigned char>(c[0])]
            | shifted[1][static_cast<unsigned char>(c[1])]
            | shifted[2][static_cast<unsigned char>(c[2])]
            | shifted[3][static_cast<unsigned char>(c[3])];
    }
};

const GroupTables& Tables()
{
    static const GroupTables tables = [] {
        GroupTables made;
        for (int place = 0; place < 4; ++place) {
            made.shifted[place].fill(cInvalidGroup);
            for (int i = 0; i < 64; ++i)
                made.shifted[place][static_cast<unsigned char>(cBase64[i])]
                    = static_cast<std::uint32_t>(i) << (6 * (3 - place));
        }
        return made;
    }();
    return tables;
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
        return -1;
    target[written] = '\0';
    return static_cast<int>(written);
}

int b64_pton(const char* text, unsigned char* target, unsigned long targetSize)
{
    const GroupTables& tables = Tables();
    const char* const end = text + std::strlen(text);
    unsigned long count = 0;
    int position = 0; // within the current group of 4 characters
    unsigned int pending = 0; // the bits of the byte that the next character completes
    const char* c = text;
    while (c < end && *c != cPad) {
        // A whole group of alphabet characters at once, when the target has room for it.
        if (position == 0 && end - c >= 4 && (!target || targetSize - count >= 3)) {
            const std::uint32_t group = tables.Decode(c);
            if (!(group & cInvalidGroup)) {
                if (target) {
                    target[count] = static_cast<unsigned char>(group >> 16);
                    target[count + 1] = static_cast<unsigned char>(group >> 8);
                    target[count + 2] = static_cast<unsigned char>(group);
                }
                count += 3;
                c += 4;
                continue;
            }
        }
        if (IsSpace(*c)) {
            ++c;
            continue;
        }
        const int value = Value(*c);
        if (value < 0)
            return -1;
        // The first and the fourth character of a group need room for one more byte, the
        // second and the third for two.
        const unsigned long room = position == 1 || position == 2 ? 2 : 1;
        if (target && targetSize - count < room)
            return -1;
        const auto value8 = static_cast<unsigned int>(value);
        unsigned int completed = 0;
        switch (position) {
        case 0:
            pending = value8 << 2;
            break;
        case 1:
            completed = pending | (value8 >> 4);
            pending = (value8 & 0x0F) << 4;
            break;
        case 2:
            completed = pending | (value8 >> 2);
            pending = (value8 & 0x03) << 6;
            break;
        case 3:
            completed = pending | value8;
            pending = 0;
            break;
        }
        if (position > 0) {
            if (target)
                target[count] = static_cast<unsigned char>(completed);
            ++count;
        }
        position = (position + 1) % 4;
        ++c;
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
    // The bits of the last character that do not fill a byte must be zero, for the size query
    // as for decoding.
    if (pending != 0)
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
