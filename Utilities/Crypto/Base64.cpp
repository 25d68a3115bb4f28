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

// Each character's 6 bits placed where they stand in the three bytes of a group, for each of
// the four places, so that a group decodes with four lookups and no branch; a character outside
// the alphabet sets cInvalidGroup.
constexpr std::uint32_t cInvalidGroup = 0x01000000;

struct GroupTables
{
    std::array<std::array<std::uint32_t, 256>, 4> placed;

    // The group's three bytes, the first in the lowest 8 bits.
    std::uint32_t Decode(const char* c) const
    {
        return placed[0][static_cast<unsigned char>(c[0])]
            | placed[1][static_cast<unsigned char>(c[1])]
            | placed[2][static_cast<unsigned char>(c[2])]
            | placed[3][static_cast<unsigned char>(c[3])];
    }
};

const GroupTables& Tables()
{
    static const GroupTables tables = [] {
        GroupTables made;
        for (auto& place : made.placed)
            place.fill(cInvalidGroup);
        for (std::uint32_t i = 0; i < 64; ++i) {
            const auto c = static_cast<unsigned char>(cBase64[i]);
            made.placed[0][c] = i << 2;
            made.placed[1][c] = (i >> 4) | ((i & 0x0F) << 12);
            made.placed[2][c] = ((i >> 2) << 8) | ((i & 0x03) << 22);
            made.placed[3][c] = i << 16;
        }
        return made;
    }();
    return tables;
}

// The twelve bytes of four groups, in two stores: the first byte of a group is its lowest, so
// the groups lie in a word as their bytes do in memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "decoding stores groups little-endian");

void StoreGroups(const std::uint32_t* groups, unsigned char* out)
{
    const std::uint64_t first
        = groups[0] | (std::uint64_t { groups[1] } << 24) | (std::uint64_t { groups[2] } << 48);
    const std::uint32_t last = (groups[2] >> 16) | (groups[3] << 8);
    std::memcpy(out, &first, sizeof first);
    std::memcpy(out + sizeof first, &last, sizeof last);
}

void StoreGroup(std::uint32_t group, unsigned char* out)
{
    out[0] = static_cast<unsigned char>(group);
    out[1] = static_cast<unsigned char>(group >> 8);
    out[2] = static_cast<unsigned char>(group >> 16);
}

// The two characters of every 12-bit value, so that three bytes encode with two lookups.
using Pair = std::array<char, 2>;

const std::array<Pair, 4096>& Pairs()
{
    static const std::array<Pair, 4096> pairs = [] {
        std::array<Pair, 4096> made;
        for (int i = 0; i < 4096; ++i)
            made[i] = { cBase64[i >> 6], cBase64[i & 0x3F] };
        return made;
    }();
    return pairs;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The 4 characters of the last group when it has 1 or 2 bytes, padded with "=".
void EncodeShortGroup(const unsigned char* bytes, unsigned long count, char* out)
{
    const unsigned int b0 = bytes[0];
    const unsigned int b1 = count > 1 ? bytes[1] : 0;
    out[0] = cBase64[b0 >> 2];
    out[1] = cBase64[((b0 & 0x03) << 4) | (b1 >> 4)];
    out[2] = count > 1 ? cBase64[(b1 & 0x0F) << 2] : cPad;
    out[3] = cPad;
}

unsigned long EncodedSize(unsigned long length)
{
    return (length / 3 + (length % 3 != 0)) * 4;
}

// Writes the EncodedSize(length) characters of length bytes.
void Encode(const unsigned char* data, unsigned long length, char* out)
{
    const std::array<Pair, 4096>& pairs = Pairs();
    const unsigned char* const wholeEnd = data + length / 3 * 3;
    for (; data != wholeEnd; data += 3, out += 4) {
        const unsigned int bits = (static_cast<unsigned int>(data[0]) << 16)
            | (static_cast<unsigned int>(data[1]) << 8) | data[2];
        std::memcpy(out, pairs[bits >> 12].data(), 2);
        std::memcpy(out + 2, pairs[bits & 0xFFF].data(), 2);
    }
    if (length % 3 != 0)
        EncodeShortGroup(data, length % 3, out);
}

// Strict decoding of the characters from text to end, where a zero ends them; see b64_pton.
int Decode(const char* text, const char* end, unsigned char* target, unsigned long targetSize)
{
    const GroupTables& tables = Tables();
    unsigned long count = 0;
    const char* c = text;
    // Four whole groups of alphabet characters at once, while the target has room for them.
    while (end - c >= 16 && (!target || targetSize - count >= 12)) {
        const std::uint32_t groups[4] = { tables.Decode(c), tables.Decode(c + 4),
            tables.Decode(c + 8), tables.Decode(c + 12) };
        if ((groups[0] | groups[1] | groups[2] | groups[3]) & cInvalidGroup)
            break;
        if (target)
            StoreGroups(groups, target + count);
        count += 12;
        c += 16;
    }

    int position = 0; // within the current group of 4 characters
    unsigned int pending = 0; // the bits of the byte that the next character completes
    while (c < end && *c != cPad) {
        // A whole group of alphabet characters at once, when the target has room for it.
        if (position == 0 && end - c >= 4 && (!target || targetSize - count >= 3)) {
            const std::uint32_t group = tables.Decode(c);
            if (!(group & cInvalidGroup)) {
                if (target)
                    StoreGroup(group, target + count);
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

} // namespace

int b64_ntop(
    const unsigned char* data, unsigned long length, char* target, unsigned long targetSize)
{
    // Room for every character and the terminating zero.
    const unsigned long size = EncodedSize(length);
    if (size >= targetSize)
        return -1;
    Encode(data, length, target);
    target[size] = '\0';
    return static_cast<int>(size);
}

int b64_pton(const char* text, unsigned char* target, unsigned long targetSize)
{
    return Decode(text, text + std::strlen(text), target, targetSize);
}

void b64_ntop(const unsigned char* data, unsigned long length, std::string& out)
{
    out.resize(EncodedSize(length));
    Encode(data, length, out.data());
}

std::string b64_ntop(const unsigned char* data, unsigned long length)
{
    std::string out;
    b64_ntop(data, length, out);
    return out;
}

void b64_pton(const char* text, std::vector<unsigned char>& out)
{
    const std::size_t length = std::strlen(text);
    out.assign(length * 3 / 4 + 1, 0);
    const int decoded = Decode(text, text + length, out.data(), out.size());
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
    return b64_ntop(data.data(), data.size());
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
