#pragma once

#include <map>
#include <string>

namespace Korvel::Utilities::System {

// The key=value pairs of an os-release file, quotes and escapes removed.
std::map<std::string, std::string> ParseOsRelease(const std::string& text);
// The values of the first of /etc/os-release and /usr/lib/os-release that can be read;
// empty when neither can.
std::map<std::string, std::string> ReadOsRelease();
// 32 for "i386", 64 for "x86_64", 0 for anything else.
int BitSizeOfMachine(const std::string& machine);

} // namespace Korvel::Utilities::System
