#pragma once

#include "Utilities/System/KorvelException.h"

#include <string>

namespace Korvel::DeviceDriver::Nyvel {

// The exception of the Orvo driver code: the container's errors carry code 999, the chip
// identifier's 0x04002101.
class OrvoException : public Korvel::Utilities::KorvelException
{
public:
    OrvoException(int code, const std::string& message);
    ~OrvoException() override;
};

} // namespace Korvel::DeviceDriver::Nyvel
