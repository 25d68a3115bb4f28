#pragma once

#include <cstddef>

namespace Korvel::Utilities::Crypto {

// SHA-1 on the processor's SHA instructions; only for a processor that has them
// (ProcessorSupport::UsesSha).
namespace ShaInstructions {

// Takes count 64-byte blocks into the five words of the state.
void Compress(const unsigned char* blocks, std::size_t count, unsigned int* state);

} // namespace ShaInstructions

} // namespace Korvel::Utilities::Crypto
