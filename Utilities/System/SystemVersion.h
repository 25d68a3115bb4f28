#pragma once

#include <string>

// The operating system as the introductory test writes it into the log.
namespace Korvel::Utilities::System {

std::string GetOSName();
std::string GetOSVersion();
std::string GetOSBuild();
std::string GetOSSupplier();
std::string GetOSServicePack();
int GetOSBitSize();
// The bit size of the running executable (64 for an x86-64 build).
int GetExecutableBitSize();
// "Name Version, 64-bit"
std::string GetOSDescription();
// "Name Version (Build B), 64-bit"
std::string GetLongOSDescription();

} // namespace Korvel::Utilities::System
