/*
 * Stores the message in the std::runtime_error base and the code beside it; the shorter
 * constructor delegates to the longer one.
 */
#include "Utilities/System/KorvelException.h"

namespace Korvel::Utilities {

KorvelException::KorvelException(int code, const std::string& message)
    : KorvelException(code, message, "Korvel.KorvelException")
{
}

KorvelException::KorvelException(int code, const std::string& message, const std::string&)
    : std::runtime_error(message)
    , mCode(code)
{
}

KorvelException::~KorvelException() = default;

} // namespace Korvel::Utilities
