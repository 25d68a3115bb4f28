#include "Core/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>

QString ResourcesFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillon");
}

QString ImagePath(const QString& xName)
{
    return QDir::current().absoluteFilePath(QStringLiteral("Images/") + xName);
}

QString TranslationsFolder()
{
    return QDir(QStringLiteral("Translations")).absolutePath();
}
