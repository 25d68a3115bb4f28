#pragma once

#include <QHash>
#include <QString>

// The English texts of the result codes that the SDKs of both handheld families share; each
// family names its own table codes.
class HandheldResultTexts
{
public:
    using Table = QHash<unsigned int, const char*>;

    // The family's text of the code, else the shared one, else the code's decimal number.
    static QString Developer(unsigned int code, const Table& familyTexts);
};
