/*
 * Builds the inputs from formulas and seeded generators, so equal arguments give equal bytes in
 * the parent and child processes alike.
 */
#include "TestData.h"

#include <random>

namespace TestData {

std::vector<unsigned char> Random(unsigned long count, unsigned int seed)
{
    std::mt19937 generator(seed);
    std::vector<unsigned char> bytes(count);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(generator());
    return bytes;
}

std::vector<unsigned char> Compressible(unsigned long count)
{
    std::vector<unsigned char> bytes(count, 0xFF);
    // The first quarter cycles through 61 values (0, 7, 14 and so on to 56, then 2); the rest
    // stays 0xFF.
    for (unsigned long i = 0; i < count / 4; ++i)
        bytes[i] = static_cast<unsigned char>((i * 7) % 61);
    return bytes;
}

std::vector<unsigned char> TestsPattern(unsigned long count, unsigned int seed)
{
    std::mt19937 generator(seed);
    std::vector<unsigned char> bytes(count, 0xFF);
    // A cell that is replaced uses two draws, the others one.
    for (unsigned char& byte : bytes)
        if (generator() % 3 == 0)
            byte = static_cast<unsigned char>(generator());
    return bytes;
}

std::vector<unsigned char> ChipId()
{
    return { 0x02, 0x1C, 0xB8, 0x01, 0x00, 0x00, 0x00, 0xA2 };
}

} // namespace TestData
