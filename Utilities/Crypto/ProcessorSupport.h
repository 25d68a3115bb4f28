#pragma once

namespace Korvel::Utilities::Crypto {

// Which of the processor's own instructions the cryptography uses: the AES instructions for
// AES, the SSE4.2 crc32 instruction for CRC-32C and the SHA instructions for SHA-1, each where
// the processor has them. The portable code runs where it lacks them, and for all three when
// the environment variable QUILLON_CRYPTO_PORTABLE is set to anything but 0 or SetPortable(true)
// was called. An AES object keeps the path it was made with.
class ProcessorSupport
{
public:
    ProcessorSupport() = delete;

    static bool UsesAes();
    static bool UsesCrc32();
    static bool UsesSha();

    // Overrides the environment variable for the rest of the process.
    static void SetPortable(bool portable);
    static bool Portable();
};

} // namespace Korvel::Utilities::Crypto
