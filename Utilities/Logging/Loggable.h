#pragma once

#include <string>

namespace Korvel::Utilities::Logging {

enum class LogLevel { Debug, Info, Warning, Error };

// Base of the utilities that could report to a log channel; the program keeps no such log.
class Loggable
{
public:
    explicit Loggable(const std::string& channelName);
    virtual ~Loggable();

    virtual void Log(LogLevel level, const std::string& message) const;
};

} // namespace Korvel::Utilities::Logging
