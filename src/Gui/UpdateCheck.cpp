#include "Gui/UpdateCheck.h"

#include "Core/Version.h"
#include "Sdk/Zephel/Zephel.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstring>
#include <string>

namespace {

const QString sUpdateServerKey = QStringLiteral("UpdateServer");

// Longer settings values are ignored in favour of the built-in address.
constexpr int cMaximumAddressBytes = 10240;

// Under the reserved ".invalid" domain: the framework knows it cannot be reached and asks no
// network; a real address goes into the setting "UpdateServer".
const char cDefaultFeedAddress[]
    = "https://updates.korvel.invalid/Downloads/Autoupdate/Quillon/Mac/Quillon_mac_appcast.xml";

} // namespace

const char* UpdateCheck::DefaultFeedAddress()
{
    return cDefaultFeedAddress;
}

void UpdateCheck::Zephel(bool notify)
{
    // The framework compares the feed with the version the application object reports.
    if (QCoreApplication::applicationVersion().isEmpty())
        QCoreApplication::setApplicationVersion(QString::fromLatin1(Quillon::VersionApp()));

    ZephelParameters parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    parameters.size = sizeof(parameters);

    // The framework keeps the pointer, so the text lives until the process ends.
    static std::string sUpdateServerURL;
    const QByteArray address = QSettings().value(sUpdateServerKey).toString().toLocal8Bit();
    if (!address.isEmpty() && address.size() < cMaximumAddressBytes) {
        sUpdateServerURL = address.toStdString();
        parameters.feedAddress = sUpdateServerURL.c_str();
    } else {
        parameters.feedAddress = cDefaultFeedAddress;
    }
    ZephelInitialize(&parameters);
    ZephelCheckForUpdates(notify ? 1 : 0);
}
