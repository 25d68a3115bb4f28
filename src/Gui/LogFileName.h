#pragma once

#include <QDate>
#include <QString>

// The default name of a saved log: the title, "_", the ISO date and ".log", with every
// character but letters, digits, '-', '_' and '.' made '_' (blanks among them), so that an
// instrument's serial number cannot lead into another folder.
class LogFileName
{
public:
    static QString Default(const QString& xTitle, const QDate& xDate);
};
