/*
 * Turns a character buffer, zero-terminated or not, into Latin-1 text.
 */
#include "Tests/OptionReader.h"

QString OptionReader::Text(const std::vector<char>& buffer)
{
    return QString::fromLatin1(buffer.data(), qstrnlen(buffer.data(), uint(buffer.size())));
}
