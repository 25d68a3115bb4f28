/*
 * Both constructors hand their message to std::runtime_error, a QString as UTF-8.
 */
#include "Tests/CheckerException.h"

#include <QString>

CheckerException::CheckerException(const char* xMessage)
    : std::runtime_error(xMessage)
{
}

CheckerException::CheckerException(const QString& xMessage)
    : std::runtime_error(xMessage.toStdString())
{
}
