/*
 * Tells which processor instructions may be used, by joining a feature test, run once and kept,
 * with a switch that SetPortable can change at any time. Answers may therefore differ between
 * calls, and code whose state depends on the path must keep the answer it got.
 */
#include "Utilities/Crypto/ProcessorSupport.h"

#include <atomic>
#include <cpuid.h>
#include <cstdlib>
#include <cstring>

namespace Korvel::Utilities::Crypto {

namespace {

bool PortableFromEnvironment()
{
    const char* value = std::getenv("QUILLON_CRYPTO_PORTABLE");
    // Unset, empty and exactly "0" leave the switch off; "00" or "false" turns it on.
    return value && *value && std::strcmp(value, "0") != 0;
}

std::atomic_bool& PortableSetting()
{
    // The environment is read once, at the first use; later changes to it have no effect.
    static std::atomic_bool portable { PortableFromEnvironment() };
    return portable;
}

bool HasAes()
{
    static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
    return has;
}

bool HasCrc32()
{
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}

bool HasSha()
{
    // Leaf 7, EBX bit 29: not every compiler's feature test knows the SHA extensions.
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Where leaf 7 does not exist the call returns 0 and ebx is not tested.
    static const bool has = __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx & (1u << 29))
        && __builtin_cpu_supports("sse4.1");
    return has;
}

} // namespace

bool ProcessorSupport::UsesAes()
{
    return !Portable() && HasAes();
}

bool ProcessorSupport::UsesCrc32()
{
    return !Portable() && HasCrc32();
}

bool ProcessorSupport::UsesSha()
{
    return !Portable() && HasSha();
}

void ProcessorSupport::SetPortable(bool portable)
{
    PortableSetting() = portable;
}

bool ProcessorSupport::Portable()
{
    return PortableSetting();
}

} // namespace Korvel::Utilities::Crypto
