/*
 * Checks what happens as the program starts: choosing and loading a language, and turning an
 * exception that leaves the main function into a line of output and a failure status. The language
 * cases pass through QSettings, which initTestCase first points at a temporary folder, so the
 * user's own settings stay untouched. The guard cases run RunGuarded inside CapturedStdout to see
 * its output and its status together.
 */
#include "Core/CrashGuard.h"
#include "Core/ResourcePaths.h"
#include "Core/Translation.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {
// What a call writes to standard output.
QByteArray CapturedStdout(const std::function<void()>& xCall)
{
    // Standard output is swapped at the descriptor, so text from printf, from std::cout and from
    // direct writes is caught. If the file cannot be opened, the returned text matches no expected
    // output and the case fails. The call must return normally, because the steps that restore the
    // output come after it.
    QTemporaryFile capture;
    if (!capture.open())
        return "cannot capture";
    // Text still buffered from earlier must go to the real output before the swap, or it would
    // land in the capture.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(capture.handle(), STDOUT_FILENO);
    xCall();
    // The same the other way round: what the call left in the buffer has to reach the file before
    // the descriptor is put back.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // Both descriptors share one file offset, which the writes have moved to the end.
    capture.seek(0);
    return capture.readAll();
}
} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mSettingsFolder;

private slots:
    void initTestCase()
    {
        QVERIFY(mSettingsFolder.isValid());
        // This affects just the QSettings objects made afterwards, so it has to come before the
        // first case.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList() << "en";
        // The first entry decides here, and the region is mapped to the catalogue in the same
        // script instead of being copied.
        QTest::newRow("Hong Kong") << QStringList({ "zh-HK", "en" }) << "zh_TW";
        QTest::newRow("German with country") << QStringList({ "de-DE", "en-US" }) << "de_DE";
        QTest::newRow("bare French") << QStringList({ "fr" }) << "fr_FR";
    }

    void systemLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        QCOMPARE(SystemLanguage(languages), expected);
    }

    void installTranslation_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("languageName");
        // The saved value is rewritten to the name of the catalogue that was loaded, so the
        // country is dropped.
        QTest::newRow("German with country") << "de_DE"
                                             << "de"
                                             << "Deutsch";
        QTest::newRow("German") << "de"
                                << "de"
                                << "Deutsch";
        QTest::newRow("English") << "en"
                                 << "en"
                                 << "English";
        // Without a catalogue the setting falls back to "en", yet the text stays the untranslated
        // source, unlike the English row above.
        QTest::newRow("no catalogue") << "xx_YY"
                                      << "en"
                                      << "My language";
    }

    void installTranslation()
    {
        QFETCH(QString, saved);
        QFETCH(QString, stored);
        QFETCH(QString, languageName);
        QSettings().setValue(QStringLiteral("language"), saved);
        // Starting elsewhere shows that InstallTranslation itself moves the current folder to the
        // resources.
        QDir::setCurrent(QDir::tempPath());
        QTranslator translator;
        InstallTranslation(&translator, nullptr);

        QCOMPARE(QDir::current().canonicalPath(), QDir(ResourcesFolder()).canonicalPath());
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), stored);
        QCOMPARE(QCoreApplication::translate("Language", "My language"), languageName);
        QCoreApplication::removeTranslator(&translator);
    }

    void catalogueNamesItsLanguage()
    {
        QDir::setCurrent(ResourcesFolder());
        QTranslator german;
        QVERIFY(LoadCatalogue(german, QStringLiteral("de")));
        QCOMPARE(CatalogueText(german, language_locale), QStringLiteral("de"));
        QCOMPARE(CatalogueText(german, language_string), QStringLiteral("Deutsch"));
        QTranslator english;
        QVERIFY(LoadCatalogue(english, QStringLiteral("en")));
        QCOMPARE(CatalogueText(english, language_string), QStringLiteral("English"));
    }

    void escapingExceptionIsOneLineAndAFailure_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("standard exception")
            << true << QByteArray("Sorry, 'Quillon' crashed with an exception: no window\n");
        QTest::newRow("other exception")
            << false << QByteArray("Sorry, 'Quillon' crashed with an unknown exception\n");
    }

    void escapingExceptionIsOneLineAndAFailure()
    {
        QFETCH(bool, standard);
        QFETCH(QByteArray, line);
        // Starts at success, so a nonzero value afterwards can come only from RunGuarded.
        int status = 0;
        const QByteArray out = CapturedStdout([&] {
            status = RunGuarded([standard]() -> int {
                if (standard)
                    throw std::runtime_error("no window");
                // An int is no std::exception and carries no message, so it takes the guard's
                // other branch.
                throw 42;
            });
        });
        QCOMPARE(out, line);
        QVERIFY(status != 0);
    }

    void normalEndKeepsTheStatus()
    {
        // Starts at a failure value, so the 0 below must have been passed through from the
        // function.
        int status = -1;
        const QByteArray out = CapturedStdout([&] { status = RunGuarded([] { return 0; }); });
        QCOMPARE(status, 0);
        QVERIFY(out.isEmpty());
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
