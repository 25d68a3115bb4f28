/*
 * Checks when a Logger counts as saved and which bytes it writes. The cases drive it through Log,
 * Save and Reset, and read the file back through a second QFile. Each case makes its own Logger
 * and temporary folder, so none depends on another.
 */
#include "Core/Logger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_Logger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedState();
    void savedBytes_data();
    void savedBytes();
    void failedSave_data();
    void failedSave();

private:
    static const QByteArray Stars;
};

const QByteArray tst_Logger::Stars = "**************************";

void tst_Logger::savedState()
{
    Logger logger;
    QVERIFY(logger.IsAlreadySaved());
    // Two null strings still count as an entry: the call itself makes the report unsaved, whatever
    // the text.
    logger.Log(QString(), QString());
    QVERIFY(!logger.IsAlreadySaved());
    QTemporaryDir dir;
    QFile file(dir.filePath("run.log"));
    QVERIFY(logger.Save(file));
    QVERIFY(logger.IsAlreadySaved());
    // A new title leaves the report saved, whereas Reset below also clears the title and drops an
    // entry that was not yet saved.
    logger.SetTitle("Orvo 1234");
    QVERIFY(logger.IsAlreadySaved());
    QCOMPARE(logger.GetUserTitle(), QStringLiteral("Orvo 1234"));
    logger.Log("u", "d");
    logger.Reset();
    QVERIFY(logger.IsAlreadySaved());
    QVERIFY(logger.GetUser().isEmpty() && logger.GetDeveloper().isEmpty());
    QVERIFY(logger.GetUserTitle().isEmpty());
}

void tst_Logger::savedBytes_data()
{
    QTest::addColumn<QStringList>("entries"); // user, developer, user, developer, ...
    QTest::addColumn<QByteArray>("bytes");
    // The layout is the user text, two newlines, the stars, two newlines, the developer text, one
    // newline and the stars. With both texts empty, the last three newlines run together.
    QTest::newRow("empty report") << QStringList() << "\n\n" + Stars + "\n\n\n" + Stars;
    QTest::newRow("finished run") << QStringList { "\nOpen\n", "\nOpen test\n",
        "  Open: Successful\n", "  Open: Successful (sn 12)\n", "\n*** PASS ***\n",
        "\n*** PASS ***\n" }
                                  << "\nOpen\n  Open: Successful\n\n*** PASS ***\n\n\n" + Stars
            + "\n\n\nOpen test\n  Open: Successful (sn 12)\n\n*** PASS ***\n\n" + Stars;
    // The expected literal is split before "fung" because f is a hex digit and would otherwise be
    // read as part of the escape for the second byte of the umlaut.
    QTest::newRow("non-ASCII as UTF-8 without byte-order mark")
        << QStringList { QStringLiteral("Prüfung ✓"), "d" }
        << "Pr\xc3\xbc"
           "fung \xe2\x9c\x93\n\n"
            + Stars + "\n\nd\n" + Stars;
}

void tst_Logger::savedBytes()
{
    QFETCH(QStringList, entries);
    Logger logger;
    for (int i = 0; i + 1 < entries.size(); i += 2)
        logger.Log(entries[i], entries[i + 1]);
    QTemporaryDir dir;
    const QString path = dir.filePath("run.log");
    {
        // The old file is longer than the reports, so a save that did not truncate it would leave
        // x characters at the end. The block closes it before Save opens the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
    }
    QFile file(path);
    QVERIFY(logger.Save(file));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QTEST(saved.readAll(), "bytes");
}

void tst_Logger::failedSave_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("folder missing") << "missing/run.log";
    // Opening this device succeeds but writing to it fails for lack of space, so Save has to
    // notice the error after the open.
    QTest::newRow("disk full") << "/dev/full";
}

void tst_Logger::failedSave()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    Logger logger;
    logger.Log(QString(1000, 'u'), QString(1000, 'd'));
    // An absolute path is used as it is. The relative one goes into the temporary folder, where
    // "missing" does not exist.
    QFile file(path.startsWith('/') ? path : dir.filePath(path));
    QVERIFY(!logger.Save(file));
    QVERIFY2(!logger.IsAlreadySaved(), "an unwritten report stays unsaved");
    QCOMPARE(logger.GetUser(), QString(1000, 'u'));
}

QTEST_GUILESS_MAIN(tst_Logger)
#include "tst_Logger.moc"
