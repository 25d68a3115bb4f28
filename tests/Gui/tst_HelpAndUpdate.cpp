// The help page follows the saved language, pages open in the browser, and the update check
// hands the framework the configured or the built-in feed address.
#include "Core/ResourcePaths.h"
#include "Gui/HelpPages.h"
#include "Gui/UpdateCheck.h"
#include "Sdk/Zephel/ZephelControl.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

using Korvel::Sdk::Zephel::LastCheck;
using Korvel::Sdk::Zephel::Outcome;

// Open stands in for the browser: initTestCase registers it for file addresses, and mOpened
// records what would have been shown. init empties the settings and the record before each row, so
// the rows do not depend on their order.
class tst_HelpAndUpdate : public QObject
{
    Q_OBJECT

public slots:
    // Qt calls this by its name, so it has to stay a slot that takes a QUrl.
    void Open(const QUrl& url) { mOpened.append(url); }

private slots:
    void initTestCase();
    void init();
    void helpPage_data();
    void helpPage();
    void pagesOpenInBrowser();
    void feedAddress_data();
    void feedAddress();

private:
    QList<QUrl> mOpened;
};

void tst_HelpAndUpdate::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
    // A name of its own, because init clears the settings stored under it; with the program's name
    // a user's saved settings would be lost.
    QCoreApplication::setApplicationName(QStringLiteral("quillon-tst-help"));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
}

void tst_HelpAndUpdate::init()
{
    // Without this, a language or feed address from one row would still be there in a row that
    // expects nothing saved.
    QSettings().clear();
    mOpened.clear();
}

void tst_HelpAndUpdate::helpPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // A null language means that helpPage writes no setting at all. The English page is expected
    // here and also for fr, which has no page.
    QTest::newRow("none saved") << QString() << "Help/Help_en.html";
    QTest::newRow("en") << "en"
                        << "Help/Help_en.html";
    QTest::newRow("de") << "de"
                        << "Help/Help_de.html";
    QTest::newRow("no page for fr") << "fr"
                                    << "Help/Help_en.html";
}

void tst_HelpAndUpdate::helpPage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    if (!language.isNull())
        QSettings().setValue(QStringLiteral("language"), language);
    QCOMPARE(HelpPages::HelpPage(), page);
    QVERIFY(QFile::exists(ResourcePath(page)));
}

void tst_HelpAndUpdate::pagesOpenInBrowser()
{
    QCOMPARE(HelpPages::SupportPage(), QStringLiteral("support.html"));
    QVERIFY(QFile::exists(ResourcePath(HelpPages::SupportPage())));
    HelpPages::StartBrowser(HelpPages::SupportPage());
    QCOMPARE(mOpened.size(), 1);
    // The page is passed as a bare name and has to arrive as a full file address inside the
    // resources folder.
    QCOMPARE(mOpened[0], QUrl::fromLocalFile(ResourcePath("support.html")));
}

void tst_HelpAndUpdate::feedAddress_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<bool>("notify");

    QTest::newRow("empty, at start-up") << QString() << true << false;
    QTest::newRow("empty, from the menu") << QString() << true << true;
    QTest::newRow("short address") << "file:///nonexistent/Quillon_appcast.xml" << false << false;
    // The prefix has 8 characters, so this address has 8 + 10231 = 10239 bytes and is still used.
    // One more makes 10240, and the built-in address takes its place.
    QTest::newRow("10239 bytes") << "file:///" + QString(10231, 'a') << false << false;
    QTest::newRow("10240 bytes") << "file:///" + QString(10232, 'a') << true << false;
}

void tst_HelpAndUpdate::feedAddress()
{
    QFETCH(QString, setting);
    QFETCH(bool, builtIn);
    QFETCH(bool, notify);
    if (!setting.isNull())
        QSettings().setValue(QStringLiteral("UpdateServer"), setting);

    // The count of finished checks runs on over the rows, so only the difference from this value
    // says something about the check started here.
    const int before = LastCheck().finishedChecks;
    UpdateCheck::Zephel(notify);
    QCOMPARE(LastCheck().lastNotify, notify ? 1 : 0);
    const char* handed = LastCheck().feedAddress;
    QVERIFY(handed);
    if (builtIn) {
        QCOMPARE(handed, UpdateCheck::DefaultFeedAddress());
        // The placeholder address is known unreachable: decided at once, without a network.
        QCOMPARE(LastCheck().finishedChecks, before + 1);
        QCOMPARE(LastCheck().lastOutcome, Outcome::Unreachable);
    } else {
        QCOMPARE(QString::fromUtf8(handed), setting);
    }
    // A configured address may be decided later than the call returns, so the count is polled. It
    // must have gone up by exactly one.
    QTRY_COMPARE(LastCheck().finishedChecks, before + 1);
    // The address stays readable after the check.
    QCOMPARE(QString::fromUtf8(LastCheck().feedAddress),
        builtIn ? QString::fromLatin1(UpdateCheck::DefaultFeedAddress()) : setting);

    // Only the menu's check tells the user that nothing could be checked.
    QMessageBox* box = nullptr;
    // The list of top-level widgets can also hold hidden boxes, so only a visible one counts as
    // shown to the user.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            box = b;
    QCOMPARE(box != nullptr, notify);
    if (box)
        box->close();
}

QTEST_MAIN(tst_HelpAndUpdate)
#include "tst_HelpAndUpdate.moc"
