#pragma once

#include <cstring>
#include <type_traits>

namespace Korvel::Utilities::Conversions {

// The bytes at the argument's address read as a To: a bit copy, no value conversion.
template <typename To, typename From> To brutal_cast(const From& from)
{
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    static_assert(sizeof(To) <= sizeof(From), "brutal_cast reads only the argument's bytes");
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}

} // namespace Korvel::Utilities::Conversions
