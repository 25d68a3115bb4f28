#pragma once

#include <stdexcept>

class QString;

// Fails a step or an attempt of a test with a message.
class CheckerException : public std::runtime_error
{
public:
    explicit CheckerException(const char* xMessage);
    explicit CheckerException(const QString& xMessage);
};
