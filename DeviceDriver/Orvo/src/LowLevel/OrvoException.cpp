/*
 * Hands code and message to the base exception, together with the fixed text "Nyvel.Exception".
 */
#include "DeviceDriver/Orvo/src/LowLevel/OrvoException.h"

namespace Korvel::DeviceDriver::Nyvel {

OrvoException::OrvoException(int code, const std::string& message)
    : KorvelException(code, message, "Nyvel.Exception")
{
}

OrvoException::~OrvoException() = default;

} // namespace Korvel::DeviceDriver::Nyvel
