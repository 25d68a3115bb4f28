/*
 * Builds absolute resource paths from one base folder; the other lookups go through
 * ResourcesFolder(), so an override counts from the next call on.
 */
#include "Core/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Constructed at first use, so a call during static initialisation finds it ready.
QString& Override()
{
    static QString folder;
    return folder;
}

} // namespace

QString ResourcesFolder()
{
    if (!Override().isEmpty())
        return Override();
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillon"))
        .absolutePath();
}

QString ResourcePath(const QString& xRelative)
{
    return QDir(ResourcesFolder()).absoluteFilePath(xRelative);
}

QString ImagePath(const QString& xName)
{
    return ResourcePath(QStringLiteral("Images/") + xName);
}

QString TranslationsFolder()
{
    return ResourcePath(QStringLiteral("Translations"));
}

void OverrideResourcesFolder(const QString& xFolder)
{
    Override() = xFolder;
}
