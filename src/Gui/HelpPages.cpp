/*
 * Picks the help page by the saved language and hands pages to the system as local files.
 */
#include "Gui/HelpPages.h"

#include "Core/ResourcePaths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QUrl>

namespace {

const char* const cHelpPageFormat = "Help/Help_%1.html";

} // namespace

QString HelpPages::HelpPage()
{
    const QString language
        = QSettings().value(QStringLiteral("language"), QStringLiteral("en")).toString();
    const QString page = QString::fromLatin1(cHelpPageFormat).arg(language);
    // The check needs the resource path, but the relative name is returned, because StartBrowser
    // applies ResourcePath itself.
    if (QFile::exists(ResourcePath(page)))
        return page;
    return QString::fromLatin1(cHelpPageFormat).arg(QStringLiteral("en"));
}

QString HelpPages::SupportPage()
{
    return QCoreApplication::translate("MainWindow", "support.html", "path to support file");
}

void HelpPages::StartBrowser(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(ResourcePath(path)));
}
