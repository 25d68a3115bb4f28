/*
 * Describes the operating system from two sources: the os-release file for names and versions,
 * uname for the machine's bit size. A text lookup goes through CachedValue, which on a miss has
 * ReadOsRelease load the file and ParseOsRelease split it, then keeps the one value asked for. The
 * description functions combine these answers, so a missing value leaves a gap in the text and
 * raises no error.
 */
#include "Utilities/System/Linux/OsRelease.h"
#include "Utilities/System/SystemVersion.h"

#include <boost/format.hpp>
#include <climits>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/utsname.h>

namespace Korvel::Utilities::System {

namespace {

std::string Unquote(const std::string& value)
{
    // An unquoted value comes back whole, backslashes included.
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\''))
        return value;
    const char quote = value.front();
    std::string result;
    // Ends at the first unescaped matching quote and drops what follows: "a\"b" c gives a"b.
    // Inside single quotes a backslash is an ordinary character.
    for (std::size_t i = 1; i < value.size() && value[i] != quote; ++i) {
        if (value[i] == '\\' && quote == '"' && i + 1 < value.size())
            ++i;
        result += value[i];
    }
    return result;
}

// The system does not change while the program runs; a value that could not be read is
// looked up again next time.
std::string CachedValue(const std::string& key)
{
    static std::mutex mutex;
    static std::map<std::string, std::string> cache;
    std::lock_guard<std::mutex> lock(mutex);
    // An absent key gets an empty entry here, and empty counts as not yet read.
    std::string& value = cache[key];
    if (value.empty()) {
        const auto values = ReadOsRelease();
        const auto it = values.find(key);
        if (it != values.end())
            value = it->second;
    }
    return value;
}

} // namespace

std::map<std::string, std::string> ParseOsRelease(const std::string& text)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first equals sign splits: A=b=c gives key A and value b=c. A repeated key keeps
        // its last value.
        const auto equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos || equals == 0)
            continue;
        values[line.substr(0, equals)] = Unquote(line.substr(equals + 1));
    }
    return values;
}

std::map<std::string, std::string> ReadOsRelease()
{
    for (const char* path : { "/etc/os-release", "/usr/lib/os-release" }) {
        std::ifstream file(path);
        if (!file)
            continue;
        std::stringstream text;
        text << file.rdbuf();
        // The first file that opens decides alone, even if it holds no pairs.
        return ParseOsRelease(text.str());
    }
    return {};
}

int BitSizeOfMachine(const std::string& machine)
{
    if (machine == "i386")
        return 32;
    if (machine == "x86_64")
        return 64;
    return 0;
}

std::string GetOSName() { return CachedValue("NAME"); }

std::string GetOSVersion() { return CachedValue("VERSION_ID"); }

// Rolling and point releases carry a build id; the others only their full version text.
std::string GetOSBuild()
{
    const std::string build = CachedValue("BUILD_ID");
    return build.empty() ? CachedValue("VERSION") : build;
}

std::string GetOSSupplier()
{
    const std::string vendor = CachedValue("VENDOR_NAME");
    return vendor.empty() ? CachedValue("NAME") : vendor;
}

std::string GetOSServicePack() { return std::string(); }

int GetOSBitSize()
{
    utsname name {};
    // A failed call gives 0, as an unknown machine does; the descriptions then say 0-bit.
    if (uname(&name) != 0)
        return 0;
    return BitSizeOfMachine(name.machine);
}

int GetExecutableBitSize()
{
    return int(sizeof(void*) * CHAR_BIT);
}

std::string GetOSDescription()
{
    return (boost::format("%1% %2%, %3%-bit") % GetOSName() % GetOSVersion() % GetOSBitSize())
        .str();
}

std::string GetLongOSDescription()
{
    return (boost::format("%1% %2% (Build %3%), %4%-bit") % GetOSName() % GetOSVersion()
               % GetOSBuild() % GetOSBitSize())
        .str();
}

} // namespace Korvel::Utilities::System
