#include "Utilities/Crypto/ProcessorSupport.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace Korvel::Utilities::Crypto {

namespace {

bool PortableFromEnvironment()
{
    const char* value = std::getenv("QUILLON_CRYPTO_PORTABLE");
    return value && *value && std::strcmp(value, "0") != 0;
}

std::atomic_bool& PortableSetting()
{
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
    static const bool has = __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1");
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
