#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Reads an option's text from an instrument SDK the way the SDKs hand it out: into a
// zero-filled buffer whose size goes in and whose needed size comes out; a null buffer only
// reports the size.
class OptionReader
{
public:
    static constexpr std::uint32_t cBufferSize = 1024;
    // Far above any option's text: a larger needed size is a failed read, not an allocation.
    static constexpr std::uint32_t cMaximumSize = 1 << 20;

    // The text up to the buffer's first zero byte, never beyond the buffer.
    static QString Text(const std::vector<char>& buffer);

    // A read into cBufferSize bytes; when retry says so of its result, a read with a null
    // buffer for the needed size and one more into a buffer of that size plus the margin; empty
    // when the needed size is above cMaximumSize.
    template <typename ReadFunction, typename RetryFunction>
    static QString Read(ReadFunction read, RetryFunction retry, std::uint32_t margin)
    {
        std::vector<char> buffer(cBufferSize, 0);
        std::uint32_t size = cBufferSize;
        if (!retry(read(buffer.data(), &size)))
            return Text(buffer);
        read(nullptr, &size);
        if (size > cMaximumSize)
            return QString();
        std::vector<char> larger(std::size_t(size) + margin, 0);
        std::uint32_t largerSize = std::uint32_t(larger.size());
        read(larger.data(), &largerSize);
        return Text(larger);
    }

    // One read into a buffer of the given size, whatever its result.
    template <typename ReadFunction> static QString ReadOnce(ReadFunction read, int bufferSize)
    {
        std::vector<char> buffer(std::size_t(bufferSize > 1 ? bufferSize : 1), 0);
        std::uint32_t size = std::uint32_t(buffer.size());
        read(buffer.data(), &size);
        return Text(buffer);
    }
};
