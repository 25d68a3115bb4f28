/*
 * Formats the version once into a function-local static, which keeps the returned pointer valid.
 */
#include "Core/Version.h"

#include <boost/format.hpp>
#include <string>

namespace Quillon {

const char* VersionApp()
{
    static const std::string version = (boost::format("%1%.%2%.%3%.%4%") % 4 % 2 % 5 % 381).str();
    return version.c_str();
}

} // namespace Quillon
