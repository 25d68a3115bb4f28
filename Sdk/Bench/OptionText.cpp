/*
 * Copies an option text into a caller's buffer, or reports the size it needs.
 */
#include "Sdk/Bench/OptionText.h"

#include <cstring>

namespace Korvel::Sdk::Bench {

OptionCopy CopyOptionText(const QByteArray& text, char* buffer, std::uint32_t* size)
{
    // Counts the terminating zero: "D50" needs 4, so a buffer of 3 is TooSmall.
    const std::uint32_t needed = std::uint32_t(text.size()) + 1;
    if (!buffer) {
        *size = needed;
        return OptionCopy::SizeReported;
    }
    if (*size < needed) {
        *size = needed;
        return OptionCopy::TooSmall;
    }
    std::memcpy(buffer, text.constData(), needed);
    *size = needed;
    return OptionCopy::Copied;
}

} // namespace Korvel::Sdk::Bench
