// The update-check framework reads file: feeds, compares versions and tells the user; the
// placeholder address and foreign schemes never reach the network.
#include "Sdk/Zephel/Zephel.h"
#include "Sdk/Zephel/ZephelControl.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <string>

using Korvel::Sdk::Zephel::LastCheck;
using Korvel::Sdk::Zephel::Outcome;

// QFETCH and the table columns keep an Outcome in a QVariant, which needs this registration. It
// has to stand at global scope, before the first addColumn<Outcome>.
Q_DECLARE_METATYPE(Outcome)

namespace {

// The items go in as they are, without escaping, so a row can pass several items, an item of
// another shape or plain padding. The zephel prefix declared here is what lets an item use
// zephel:version as an attribute or as an element.
QByteArray Feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:zephel=\"http://korvel.invalid/xml-namespaces/zephel\">\n"
           "<channel><title>Quillon</title>\n"
        + items + "</channel></rss>\n";
}

QByteArray Item(const char* version)
{
    return QByteArray("<item><title>Quillon ") + version
        + "</title><enclosure url=\"https://updates.korvel.invalid/Quillon.tar.gz\" "
          "zephel:version=\""
        + version + "\" length=\"1024\" type=\"application/octet-stream\"/></item>\n";
}

// The message the framework shows, closed after reading; empty when none is shown.
QString TakeMessage()
{
    QString text;
    // Each visible box is closed, so that none is left for the next row to read as its own. With
    // several boxes open, the text of the one visited last is returned.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            text = box->text() + '\n' + box->informativeText();
            box->close();
        }
    }
    return text;
}

} // namespace

class tst_Zephel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void feed_data();
    void feed();
    void neverReachesNetwork_data();
    void neverReachesNetwork();
    void badRecordAndMissingFile();

private:
    void Check(const std::string& address, int notify);
    QTemporaryDir mDir;
};

void tst_Zephel::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The feeds are compared with this version: the row "same" repeats it exactly, and the other
    // rows lie just above or below it.
    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.5.381"));
}

void tst_Zephel::Check(const std::string& address, int notify)
{
    // The parameters carry only a pointer to the characters. The string is static so that the
    // pointer outlives this call, since a check of a file may still be running then; it holds
    // until the next Check assigns another address.
    static std::string sAddress;
    sAddress = address;
    ZephelParameters parameters;
    // Fields that the test does not set read as zero or null. The size is filled in afterwards,
    // because this call would wipe it.
    std::memset(&parameters, 0, sizeof(parameters));
    parameters.size = sizeof(parameters);
    parameters.feedAddress = sAddress.c_str();
    // A failing QCOMPARE returns from this helper only, not from the test that called it. No check
    // is started then, and the caller notices through its own count of finished checks.
    QCOMPARE(ZephelInitialize(&parameters), 0);
    ZephelCheckForUpdates(notify);
}

void tst_Zephel::feed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("notify");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message"); // a part of the message, empty for none

    QTest::newRow("newer") << Feed(Item("4.2.5.381") + Item("4.2.6.390")) << 1
                           << Outcome::UpdateAvailable << "4.2.6.390";
    // The highest version must win, not the last one listed: 4.3 comes first and is above 4.2.6,
    // since 3 is above 2 in the second field. The longer text "version 4.3 is" makes sure that the
    // message names exactly this version.
    QTest::newRow("newest first") << Feed(Item("4.3") + Item("4.2.6")) << 1
                                  << Outcome::UpdateAvailable << "version 4.3 is";
    // An update is announced even with notify 0. The silent rows for an equal version and for an
    // unreadable feed expect no message at all.
    QTest::newRow("newer, silent")
        << Feed(Item("5.0.0.1")) << 0 << Outcome::UpdateAvailable << "5.0.0.1";
    QTest::newRow("version element")
        << Feed("<item><title>Quillon</title><zephel:version>4.2.5.400</zephel:version></item>")
        << 1 << Outcome::UpdateAvailable << "4.2.5.400";
    QTest::newRow("same") << Feed(Item("4.2.5.381")) << 1 << Outcome::UpToDate << "newest";
    QTest::newRow("same, silent") << Feed(Item("4.2.5.381")) << 0 << Outcome::UpToDate << QString();
    QTest::newRow("older") << Feed(Item("4.1.0") + Item("3.9.9.999")) << 1 << Outcome::UpToDate
                           << "newest";
    QTest::newRow("not XML") << QByteArray("<rss><channel><item>") << 1 << Outcome::FeedUnreadable
                             << "could not be read";
    QTest::newRow("no version") << Feed("<item><title>Quillon</title></item>") << 1
                                << Outcome::FeedUnreadable << "could not be read";
    QTest::newRow("version with text")
        << Feed(Item("4.3 beta")) << 1 << Outcome::FeedUnreadable << "could not be read";
    // A newer version, but in a file far larger than any feed.
    QTest::newRow("too large") << Feed(Item("9.0") + QByteArray(1 << 20, ' ')) << 1
                               << Outcome::FeedUnreadable << "could not be read";
    QTest::newRow("malformed, silent")
        << QByteArray("garbage") << 0 << Outcome::FeedUnreadable << QString();
}

void tst_Zephel::feed()
{
    QFETCH(QByteArray, content);
    QFETCH(int, notify);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);

    const QString path = mDir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what is still buffered, so the check started below reads the whole feed.
    file.close();

    // The counter runs on from row to row, so a row looks for one more than it found here.
    const int before = LastCheck().finishedChecks;
    Check(QUrl::fromLocalFile(path).toString().toStdString(), notify);
    // A file feed may finish after Check has returned. Reading the outcome before the counter
    // moves could give the result of the row before.
    QTRY_COMPARE(LastCheck().finishedChecks, before + 1);
    QCOMPARE(LastCheck().lastOutcome, outcome);
    const QString shown = TakeMessage();
    // Every string contains the empty string, so contains() could not prove that nothing was
    // shown. Silent rows therefore need a branch of their own.
    if (message.isEmpty())
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    else
        QVERIFY2(shown.contains(message), qPrintable(shown));
}

void tst_Zephel::neverReachesNetwork_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");

    QTest::newRow("placeholder")
        << "https://updates.korvel.invalid/Downloads/Autoupdate/Quillon/Mac/"
           "Quillon_mac_appcast.xml"
        << "could not be reached";
    QTest::newRow("plain http") << "http://localhost:1/appcast.xml"
                                << "not usable";
    QTest::newRow("other scheme") << "ftp://localhost/appcast.xml"
                                  << "not usable";
    QTest::newRow("not an address") << "::"
                                    << "not usable";
    QTest::newRow("empty") << ""
                           << "not usable";
}

void tst_Zephel::neverReachesNetwork()
{
    QFETCH(QString, address);
    QFETCH(QString, message);

    // Decided before ZephelCheckForUpdates returns, so no request was ever made.
    const int before = LastCheck().finishedChecks;
    Check(address.toStdString(), 1);
    QCOMPARE(LastCheck().finishedChecks, before + 1);
    // Both messages of the table go with this one outcome, so only the text tells an address that
    // is refused from one that is not reached.
    QCOMPARE(LastCheck().lastOutcome, Outcome::Unreachable);
    QVERIFY(TakeMessage().contains(message));
}

void tst_Zephel::badRecordAndMissingFile()
{
    QCOMPARE(ZephelInitialize(nullptr), -1);
    ZephelParameters parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    // The rest of the record is filled in as for a good call, so the refusal below comes from the
    // size alone.
    parameters.size = 40;
    parameters.feedAddress = "file:///tmp/feed.xml";
    QCOMPARE(ZephelInitialize(&parameters), -1);

    // A missing file: unreachable, and the menu's check says so.
    const int before = LastCheck().finishedChecks;
    Check(QUrl::fromLocalFile(mDir.filePath("missing.xml")).toString().toStdString(), 1);
    QTRY_COMPARE(LastCheck().finishedChecks, before + 1);
    QCOMPARE(LastCheck().lastOutcome, Outcome::Unreachable);
    QVERIFY(TakeMessage().contains("could not be reached"));
}

// Message boxes are widgets and need a QApplication, which this macro creates in a build with Qt
// Widgets.
QTEST_MAIN(tst_Zephel)
#include "tst_Zephel.moc"
