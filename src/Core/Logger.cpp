/*
 * Collects two parallel texts in memory and writes them out as one UTF-8 report, the user text
 * first and the developer text after a line of asterisks. Adding text marks the report unsaved; a
 * complete write or a reset marks it saved.
 */
#include "Core/Logger.h"

#include <QFile>
#include <QStringConverter>
#include <QTextStream>

namespace {
const QString Separator = QStringLiteral("**************************");
}

Logger::Logger() = default;

void Logger::Log(const QString& xUser, const QString& xDeveloper)
{
    mUser += xUser;
    mDeveloper += xDeveloper;
    mSaved = false;
}

QString Logger::GetUser() const
{
    return mUser;
}

QString Logger::GetDeveloper() const
{
    return mDeveloper;
}

QString Logger::GetUserTitle() const
{
    return mTitle;
}

bool Logger::IsAlreadySaved() const
{
    return mSaved;
}

bool Logger::Save(QFile& xFile)
{
    if (!xFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&xFile);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(false);
    stream << mUser << "\n\n" << Separator << "\n\n" << mDeveloper << "\n" << Separator;
    // Pushes the stream's buffer into the file, so that the status and the error read next cover
    // the whole text.
    stream.flush();
    bool written = stream.status() == QTextStream::Ok && xFile.error() == QFile::NoError;
    xFile.close();
    // Closing writes out what the file itself still buffers, so a full disk may show up only here.
    written = written && xFile.error() == QFile::NoError;
    // A report that did not reach the disk stays unsaved, so the user is asked again.
    if (written)
        mSaved = true;
    return written;
}

void Logger::SetTitle(QString xTitle)
{
    mTitle = xTitle;
}

void Logger::Reset()
{
    mUser.clear();
    mDeveloper.clear();
    mTitle.clear();
    mSaved = true;
}
