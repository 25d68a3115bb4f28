#pragma once

#include <QByteArray>

#include <cstdint>

namespace Korvel::Sdk::Bench {

// The SDKs' protocol for reading an option's text into the caller's buffer: *size holds the
// buffer's size; the text is copied with its terminating zero when it fits. A null buffer, or
// one too small, copies nothing and gets the needed size in *size.
enum class OptionCopy { Copied, SizeReported, TooSmall };

OptionCopy CopyOptionText(const QByteArray& text, char* buffer, std::uint32_t* size);

} // namespace Korvel::Sdk::Bench
