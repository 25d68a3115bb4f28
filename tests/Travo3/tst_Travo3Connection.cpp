/*
 * Drives the Travo3's open test, and the information test behind it, on a simulated table and
 * compares both logs with the expected texts. A slot builds its own bench, scripts results or
 * options through the bench's control, then starts the queued tests and waits for their end before
 * it reads status, title and logs. What is scripted has to be in place before Start, since the
 * tests query the table while they run. The user log and the developer log are checked separately
 * because they word the same outcome differently.
 */
#include "Travo3/Travo3TestInfo.h"
#include "Travo3/Travo3TestOpen.h"
#include "Travo3Bench.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;

// The Travo3 open and information tests on a table with or without its Orvo3.
class tst_Travo3Connection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A table is enough to pass, with or without an Orvo3 on it; an Orvo3 without a table fails.
    void findsTheTable_data()
    {
        QTest::addColumn<bool>("orvoOnTable");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("passed");

        QTest::newRow("Orvo3 on the table") << true << true << true;
        QTest::newRow("table alone") << false << true << true;
        QTest::newRow("Orvo3 without a table") << true << false << false;
    }
    void findsTheTable()
    {
        QFETCH(bool, orvoOnTable);
        QFETCH(bool, table);
        QFETCH(bool, passed);

        // The second argument stands for a standalone Orvo3 beside the table, which these rows do
        // not need.
        Travo3Bench bench(orvoOnTable, false, table);
        bench.Start(
            { Travo3Bench::Make<Travo3TestOpen>() }, table ? bench.TablePath() : bench.OrvoPath());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, passed ? 0 : 1);
        const QString log = bench.Harness().DeveloperLog();
        // The log names the Orvo3 only when it sits on a table. In the row without a table the
        // Orvo3 exists and is even the device the run starts on, yet the expected Orvo text is
        // empty.
        const QString orvo = orvoOnTable && table ? bench.OrvoPath() : QString();
        QVERIFY2(log.contains(QStringLiteral("  Connection: %1 ( - 0)\n      Orvo '%2'\n      "
                                             "Travo 3  '%3'\n")
                                  .arg(passed ? "Successful" : "Fail", orvo, bench.TablePath())),
            qPrintable(log));
        // After a failed connection the instrument is not opened, so there is no such entry and
        // the lookup yields an empty string.
        QCOMPARE(bench.DeveloperEntry("Open instrument"),
            passed ? QStringLiteral("Open instrument: Successful") : QString());
        // The path of the mounted Orvo3 has to reach the SDK as a global option. This is checked
        // only where there is such a path, so the row with the table alone skips it.
        if (!orvo.isEmpty())
            QVERIFY(Travo3Bench::Control()
                        .Calls(BenchControl::cGlobal)
                        .contains("ORVO3_SetGlobalOption(ORVO3T_44016, " + orvo + ")"));
        // The table's open brackets the open test.
        QVERIFY(Travo3Bench::Control()
                    .Calls(BenchControl::cGlobal)
                    .join(' ')
                    .contains(passed ? "ORVO3_SetGlobalOption(ORVO3T_44022, 1) "
                                       "ORVO3_SetGlobalOption(ORVO3T_44022, 0)"
                                     : "ORVO3_SetGlobalOption(ORVO3T_44022, 0)"));
    }

    // The start path belongs to no device on the bench, so the test has no handle to work with and
    // must report that instead of opening the table that is there.
    void withoutADevice()
    {
        Travo3Bench bench;
        bench.Start({ Travo3Bench::Make<Travo3TestOpen>() }, "/sys/devices/none");
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.DeveloperEntry("Connection"),
            "Connection: Fail (Invalid device handle from previous test)");
    }

    // Code 51 has a wording for the user, while code 20 gives the user a bare "Fail". The
    // developer text carries the SDK call, its message and the code in both cases.
    void openRefused_data()
    {
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");

        QTest::newRow("in use") << 51u << "Open instrument: Fail (Instrument is already in use)"
                                << "Open instrument: Fail (device is already in use - "
                                   "'ORVO3_OpenDevice failed (Device is used by another "
                                   "application)' - 51)";
        QTest::newRow("already open") << 20u << "Open instrument: Fail"
                                      << "Open instrument: Fail (device already open - "
                                         "'ORVO3_OpenDevice failed (Device is already open)' - "
                                         "20)";
    }
    void openRefused()
    {
        QFETCH(unsigned int, code);
        Travo3Bench bench;
        Travo3Bench::Control().SetResult(bench.TablePath(), "ORVO3_OpenDevice", code);
        // The information test is queued behind the open test on purpose: the last check proves
        // that a refused open keeps it from running.
        bench.Start({ Travo3Bench::Make<Travo3TestOpen>(), Travo3Bench::Make<Travo3TestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QTEST(bench.UserEntry("Open instrument"), "user");
        QTEST(bench.DeveloperEntry("Open instrument"), "developer");
        QVERIFY(bench.Harness().UserLog().contains(
            "Tip:\nPlease disconnect the instrument, reconnect it"));
        QVERIFY(!bench.Harness().DeveloperLog().contains("Travo 3 information"));
    }

    // The firmware number holds the major version in units of 256 and the minor version in the
    // rest: 261 is 1 * 256 + 5, shown as 1.05. The developer also sees the raw number in brackets.
    void informs_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("firmwareUser");
        QTest::addColumn<QString>("firmwareDeveloper");
        QTest::addColumn<QString>("title");

        QTest::newRow("the table's own") << "4000321"
                                         << "261"
                                         << "1.05"
                                         << "1.05 (261)"
                                         << "Travo 3 4000321";
        QTest::newRow("zero, no serial") << ""
                                         << "0"
                                         << "0.00"
                                         << "0.00 (0)"
                                         << "Travo 3";
        // Text that is not a number cannot be split into a version: the user reads "unknown", the
        // developer the text as the table sent it.
        QTest::newRow("no number") << "4000321"
                                   << "v3"
                                   << "unknown"
                                   << "v3"
                                   << "Travo 3 4000321";
    }
    void informs()
    {
        QFETCH(QString, serial);
        QFETCH(QString, firmware);
        QFETCH(QString, firmwareUser);
        QFETCH(QString, firmwareDeveloper);

        Travo3Bench bench;
        const QString table = bench.TablePath();
        Travo3Bench::Control().SetOption(table, "ORVO3T_44402", serial);
        Travo3Bench::Control().SetOption(table, "ORVO3T_44420", firmware);
        // Zero seconds since the epoch gives the white transfer a known date, which the checks
        // below rebuild.
        Travo3Bench::Control().SetOption(table, "ORVO3T_3001", "0");
        bench.Start({ Travo3Bench::Make<Travo3TestOpen>(), Travo3Bench::Make<Travo3TestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        // QTEST compares with the row's column of that name, so the title needs no QFETCH.
        QTEST(bench.Harness().title, "title");
        // A test of its own name, not the open test's twice.
        QCOMPARE(bench.Harness().DeveloperLog().count("Open Travo 3 instrument"), 1);
        QVERIFY(bench.Harness().DeveloperLog().contains("\nTravo 3 information\n"));
        QCOMPARE(bench.UserEntry("Serial number Travo3"), "Serial number Travo3: " + serial);
        QCOMPARE(bench.UserEntry("Firmware version"), "Firmware version: " + firmwareUser);
        QCOMPARE(
            bench.DeveloperEntry("Firmware version"), "Firmware version: " + firmwareDeveloper);
        // The expected time is converted to local time just as the log shows it, so the check
        // holds in any time zone. The user's text follows the system locale, the developer's a
        // fixed pattern.
        const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
        QCOMPARE(bench.UserEntry("Last white transfer"),
            "Last white transfer: " + QLocale::system().toString(epoch, QLocale::ShortFormat));
        QCOMPARE(bench.DeveloperEntry("Last white transfer"),
            "Last white transfer: " + epoch.toString("yyyy-MM-ddTHH:mm:ss"));
        const QString log = bench.Harness().DeveloperLog();
        // The developer log lists 25 parameters by ID, and 1006 must not be among them. Adding or
        // dropping a listed parameter changes this count.
        QCOMPARE(log.count("\n       ID "), 25);
        QVERIFY(!log.contains("ID 1006 "));
        QVERIFY(bench.Harness().UserLog().contains("  Internal instrument parameters: Successful"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file; without
// it the class's meta-object code would be missing at link time.
QTEST_MAIN(tst_Travo3Connection)
#include "tst_Travo3Connection.moc"
