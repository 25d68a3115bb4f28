#pragma once

#include <cstddef>
#include <cstdint>

// The reference for CRC-32C: the processor's SSE4.2 crc32 instruction, eight bytes at a time
// one after the other, as a plain loop on it runs. Only where the processor has it.
std::uint32_t CrcReference(const unsigned char* data, std::size_t length);
bool CrcReferenceAvailable();
