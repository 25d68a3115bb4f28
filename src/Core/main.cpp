/*
 * Brings the program up in a fixed order inside RunGuarded: models, translation, splash picture,
 * main window, event loop. The translation comes before the splash and the window so that their
 * texts are built in the chosen language.
 */
#include "Core/CrashGuard.h"
#include "Core/Translation.h"
#include "Core/Version.h"
#include "Gui/AboutDialog.h"
#include "Gui/MainWindow.h"
#include "Tests/InstrumentModels.h"
#include "Utilities/System/Timing.h"

#include <QApplication>
#include <QSplashScreen>
#include <QTranslator>

namespace {
constexpr unsigned long kSplashMilliseconds = 1500;
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // QSettings derives its storage place from these names, so they are set before
    // InstallTranslation reads the saved language.
    QApplication::setOrganizationName(QStringLiteral("Korvel"));
    QApplication::setOrganizationDomain(QStringLiteral("korvel.invalid"));
    QApplication::setApplicationName(QStringLiteral("quillon"));

    return RunGuarded([&application] {
        // Before the window's device manager and runner look a model up.
        InstrumentModels::Register();
        // Declared before the window, hence destroyed after it: the window holds a pointer to it.
        QTranslator translator;
        InstallTranslation(&translator, &application);

        const QPixmap splashPicture = AboutDialog::GetBackgroundImage();
        // On the heap, because WA_DeleteOnClose deletes the splash when finish() closes it.
        auto* splash = new QSplashScreen(splashPicture);
        splash->showMessage(
            QString::fromLatin1(Quillon::VersionApp()), Qt::AlignLeft | Qt::AlignBottom, Qt::white);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        // Let the window system map it before the pause, which processes no events.
        QApplication::processEvents();
        Korvel::Utilities::Time::Timing::Sleep(kSplashMilliseconds);

        MainWindow window(nullptr, &translator);
        window.show();
        QObject::connect(
            &application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
        splash->finish(&window);

        QApplication::exec();
        return 0;
    });
}
