#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace QuillonTest {

// The program's settings store, as the program names it, kept in a folder of the test's own,
// with English as the interface language.
inline void UseProgramSettings(const QString& xFolder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, xFolder);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
    QCoreApplication::setApplicationName(QStringLiteral("quillon"));
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
}

} // namespace QuillonTest
