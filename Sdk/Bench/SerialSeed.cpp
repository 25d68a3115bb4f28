/*
 * Hashes a serial's UTF-8 bytes together with a salt, and scales that hash into the ranges Number
 * and Uniform promise.
 */
#include "Sdk/Bench/SerialSeed.h"

namespace Korvel::Sdk::Bench {

std::uint32_t SerialSeed::Of(const QString& serial, std::uint32_t salt)
{
    // Salt 0 keeps the plain starting value, while different salts start from different ones.
    std::uint32_t hash = 2166136261u ^ (salt * 16777619u);
    for (const char byte : serial.toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    // Final avalanche so that neighbouring serials differ in every bit.
    hash ^= hash >> 16;
    hash *= 0x7feb352du;
    hash ^= hash >> 15;
    return hash;
}

std::uint32_t SerialSeed::Number(const QString& serial)
{
    constexpr std::uint32_t cLargest = 10000000;
    bool ok = false;
    const qulonglong number = serial.toULongLong(&ok);
    // "0042" gives 42; "0", "10000001" and "A42" fall through to the hash, whose remainder of 0 to
    // 9999999 is shifted up by one.
    if (ok && number >= 1 && number <= cLargest)
        return static_cast<std::uint32_t>(number);
    return 1 + Of(serial) % cLargest;
}

double SerialSeed::Uniform(const QString& serial, std::uint32_t salt, double low, double high)
{
    // Dividing by the largest 32-bit value makes high itself reachable.
    return low + (high - low) * (static_cast<double>(Of(serial, salt)) / 4294967295.0);
}

} // namespace Korvel::Sdk::Bench
