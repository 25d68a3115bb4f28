#pragma once

#include <QString>

#include <cstdint>

namespace Korvel::Sdk::Bench {

// What makes a simulated instrument the same on every run: numbers derived from its serial.
class SerialSeed
{
public:
    // A stable 32-bit hash of the serial text (FNV-1a), salted for independent quantities.
    static std::uint32_t Of(const QString& serial, std::uint32_t salt = 0);
    // The serial as the instrument's number: its digits when it is a number from 1 to
    // 10,000,000, else a number in that range made from its hash.
    static std::uint32_t Number(const QString& serial);
    // A value in [low, high], fixed for the serial and the salt.
    static double Uniform(const QString& serial, std::uint32_t salt, double low, double high);
};

} // namespace Korvel::Sdk::Bench
