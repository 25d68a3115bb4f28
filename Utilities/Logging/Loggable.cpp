/*
 * Accepts a channel name and messages and discards both, keeping no state.
 */
#include "Utilities/Logging/Loggable.h"

namespace Korvel::Utilities::Logging {

Loggable::Loggable(const std::string&) { }

Loggable::~Loggable() = default;

void Loggable::Log(LogLevel, const std::string&) const { }

} // namespace Korvel::Utilities::Logging
