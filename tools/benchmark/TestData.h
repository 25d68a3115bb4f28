#pragma once

#include <vector>

// The inputs of the benchmark, the same at every run.
namespace TestData {

// Bytes that do not compress.
std::vector<unsigned char> Random(unsigned long count, unsigned int seed);
// An image that compresses as an instrument's memory does: mostly erased cells, some tables.
std::vector<unsigned char> Compressible(unsigned long count);
// The image the tests pack: one byte in three random, the rest erased. Packs far slower than
// Compressible.
std::vector<unsigned char> TestsPattern(unsigned long count, unsigned int seed);
// A valid chip identifier.
std::vector<unsigned char> ChipId();

} // namespace TestData
