/*
 * Offers fixed functions for 16-bit and 32-bit integers and floats, and two templates for integers
 * of other widths. The templates stand here in full because each caller's type needs its own
 * instance. Both work on the unsigned twin of the type, which keeps the shifts free of sign bits.
 */
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace Korvel::Utilities::Conversions {

// Integers and floats to bytes of a chosen order and back. The flag bigEndian alone decides the
// order (true: most significant byte first); the processor's own order plays no part. No
// function checks its buffers: the caller makes sure they hold enough bytes.
class EndianConversion
{
public:
    // out must have room for two bytes here, for four in the 32-bit versions.
    static void Int16ToByteArray(unsigned short value, unsigned char* out, bool bigEndian);
    static void Int16ToByteArray(short value, unsigned char* out, bool bigEndian);
    static void Int32ToByteArray(unsigned int value, unsigned char* out, bool bigEndian);
    static void Int32ToByteArray(int value, unsigned char* out, bool bigEndian);

    // These grow the vector themselves, so no room has to be prepared.
    static void AppendInt16ToByteVector(
        unsigned short value, std::vector<unsigned char>& out, bool bigEndian);
    static void AppendInt16ToByteVector(
        short value, std::vector<unsigned char>& out, bool bigEndian);
    static void AppendInt32ToByteVector(
        unsigned int value, std::vector<unsigned char>& out, bool bigEndian);
    static void AppendInt32ToByteVector(int value, std::vector<unsigned char>& out, bool bigEndian);

    static void ByteArrayToInt16(const unsigned char* in, unsigned short& value, bool bigEndian);
    static void ByteArrayToInt16(const unsigned char* in, short& value, bool bigEndian);
    static void ByteArrayToInt32(const unsigned char* in, unsigned int& value, bool bigEndian);
    static void ByteArrayToInt32(const unsigned char* in, int& value, bool bigEndian);

    static void FloatToByteArray(float value, unsigned char* out, bool bigEndian);
    static void ByteArrayToFloat(const unsigned char* in, float& value, bool bigEndian);

    // The result has exactly sizeof(T) bytes, so the argument's type decides the length: a literal
    // 5 gives as many bytes as an int has.
    template <typename T> static std::vector<unsigned char> ToByteVector(T value, bool bigEndian);
    template <typename T>
    static T FromByteVector(const std::vector<unsigned char>& bytes, bool bigEndian, size_t offset);
};

template <typename T>
std::vector<unsigned char> EndianConversion::ToByteVector(T value, bool bigEndian)
{
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U bits = static_cast<U>(value);
    std::vector<unsigned char> bytes(sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) {
        // The loop peels off the lowest byte first. For the 16-bit value 0x1234, i = 0 yields
        // 0x34, stored at index 1 big-endian and at 0 little-endian.
        const size_t index = bigEndian ? sizeof(T) - 1 - i : i;
        bytes[index] = static_cast<unsigned char>(bits & 0xFF);
        // Types narrower than int are widened for the shift, hence the cast back.
        bits = static_cast<U>(bits >> 8);
    }
    return bytes;
}

// Reads bytes[offset] up to bytes[offset + sizeof(T) - 1]; the caller must make sure that this
// range exists.
template <typename T>
T EndianConversion::FromByteVector(
    const std::vector<unsigned char>& bytes, bool bigEndian, size_t offset)
{
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        // Visits the most significant byte first in either order, so that it is shifted up
        // furthest.
        const size_t index = bigEndian ? i : sizeof(T) - 1 - i;
        bits = static_cast<U>(bits << 8 | bytes[offset + index]);
    }
    // Brings the sign back: FF FE read big-endian as a short is -2.
    return static_cast<T>(bits);
}

} // namespace Korvel::Utilities::Conversions
