/*
 * Converts by arithmetic on values, never by looking at how the processor stores them, which makes
 * the result the same on every machine. The unsigned 16-bit and 32-bit functions do the work; the
 * signed, appending and float versions convert their argument and call those.
 */
#include "Utilities/Conversions/EndianConversion.h"

#include "Utilities/Conversions/BrutalCast.h"

namespace Korvel::Utilities::Conversions {

// 0x1234 becomes 12 34 with bigEndian and 34 12 without.
void EndianConversion::Int16ToByteArray(unsigned short value, unsigned char* out, bool bigEndian)
{
    const unsigned char high = static_cast<unsigned char>(value >> 8);
    const unsigned char low = static_cast<unsigned char>(value & 0xFF);
    out[0] = bigEndian ? high : low;
    out[1] = bigEndian ? low : high;
}

// The cast keeps the two's complement bits: -2 becomes 0xFFFE.
void EndianConversion::Int16ToByteArray(short value, unsigned char* out, bool bigEndian)
{
    Int16ToByteArray(static_cast<unsigned short>(value), out, bigEndian);
}

void EndianConversion::Int32ToByteArray(unsigned int value, unsigned char* out, bool bigEndian)
{
    for (int i = 0; i < 4; ++i) {
        // Takes the highest byte first: for 0x12345678 and i = 0 that is 0x12, which goes to
        // out[0] or, little-endian, to out[3].
        const unsigned char byte = static_cast<unsigned char>(value >> (24 - 8 * i));
        out[bigEndian ? i : 3 - i] = byte;
    }
}

void EndianConversion::Int32ToByteArray(int value, unsigned char* out, bool bigEndian)
{
    Int32ToByteArray(static_cast<unsigned int>(value), out, bigEndian);
}

void EndianConversion::AppendInt16ToByteVector(
    unsigned short value, std::vector<unsigned char>& out, bool bigEndian)
{
    unsigned char bytes[2];
    Int16ToByteArray(value, bytes, bigEndian);
    // Adds at the end and leaves the bytes already there alone.
    out.insert(out.end(), bytes, bytes + 2);
}

void EndianConversion::AppendInt16ToByteVector(
    short value, std::vector<unsigned char>& out, bool bigEndian)
{
    AppendInt16ToByteVector(static_cast<unsigned short>(value), out, bigEndian);
}

void EndianConversion::AppendInt32ToByteVector(
    unsigned int value, std::vector<unsigned char>& out, bool bigEndian)
{
    unsigned char bytes[4];
    Int32ToByteArray(value, bytes, bigEndian);
    out.insert(out.end(), bytes, bytes + 4);
}

void EndianConversion::AppendInt32ToByteVector(
    int value, std::vector<unsigned char>& out, bool bigEndian)
{
    AppendInt32ToByteVector(static_cast<unsigned int>(value), out, bigEndian);
}

void EndianConversion::ByteArrayToInt16(
    const unsigned char* in, unsigned short& value, bool bigEndian)
{
    // first is the high byte whichever order is read: 12 34 big-endian gives 0x12 * 256 + 0x34 =
    // 4660.
    const unsigned int first = bigEndian ? in[0] : in[1];
    const unsigned int second = bigEndian ? in[1] : in[0];
    value = static_cast<unsigned short>(first * 256 + second);
}

void EndianConversion::ByteArrayToInt16(const unsigned char* in, short& value, bool bigEndian)
{
    unsigned short bits;
    ByteArrayToInt16(in, bits, bigEndian);
    // Patterns from 0x8000 on turn negative: 0xFFFE gives -2.
    value = static_cast<short>(bits);
}

void EndianConversion::ByteArrayToInt32(
    const unsigned char* in, unsigned int& value, bool bigEndian)
{
    // Must start at zero, since each step moves the earlier bytes up by one place: 00 00 01 02
    // big-endian gives 1 * 256 + 2 = 258.
    value = 0;
    for (int i = 0; i < 4; ++i)
        value = value * 256 + in[bigEndian ? i : 3 - i];
}

void EndianConversion::ByteArrayToInt32(const unsigned char* in, int& value, bool bigEndian)
{
    unsigned int bits;
    ByteArrayToInt32(in, bits, bigEndian);
    value = static_cast<int>(bits);
}

void EndianConversion::FloatToByteArray(float value, unsigned char* out, bool bigEndian)
{
    static_assert(sizeof(float) == sizeof(unsigned int));
    // Works on the float's bit pattern, not its value: 1.0f is 0x3F800000 and gives 3F 80 00 00
    // big-endian.
    Int32ToByteArray(brutal_cast<unsigned int>(value), out, bigEndian);
}

void EndianConversion::ByteArrayToFloat(const unsigned char* in, float& value, bool bigEndian)
{
    unsigned int bits;
    ByteArrayToInt32(in, bits, bigEndian);
    // The bits are put in order as an integer first and only then read as a float.
    value = brutal_cast<float>(bits);
}

} // namespace Korvel::Utilities::Conversions
