#pragma once

#include <stdexcept>
#include <string>

namespace Korvel::Utilities {

// An error with a numeric code; handlers catch std::exception and show what().
class KorvelException : public std::runtime_error
{
public:
    KorvelException(int code, const std::string& message);
    // For derived exceptions that name their own source; the name is not kept.
    KorvelException(int code, const std::string& message, const std::string& sourceName);
    ~KorvelException() override;

    int GetCode() const { return mCode; }

private:
    int mCode;
};

} // namespace Korvel::Utilities
