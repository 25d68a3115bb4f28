/*
 * Runs the Travo's open, mount and information tests on a simulated bench and checks the run's
 * status, the entries in the user's and the developer's log, and the calls that reached the SDK. A
 * case prepares the bench through TravoBench::Control() with options, forced results or a moved
 * instrument, starts a list of tests and waits for the run to finish. Where the mount test shows
 * its sheet, the case acts as the user and clicks Continue once it is enabled, or aborts the run.
 * The sheets come and go through the event loop, hence the QTRY macros.
 */
#include "Orvo/NyvelDialog.h"
#include "Orvo/OrvoBench.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/TableMountChecks.h"
#include "Support/VisibleSheet.h"
#include "Travo/TravoTestInfo.h"
#include "Travo/TravoTestMount.h"
#include "Travo/TravoTestOpen.h"
#include "TravoRig.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;

namespace {

NyvelDialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<NyvelDialog>(window);
}

// Finds a button at any depth by its exact text, hidden ones included, so callers that need it on
// show also test isVisible(). The sheet must not be null; without a match the result is null.
QPushButton* Button(QWidget* sheet, const QString& text)
{
    for (auto* button : sheet->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// False also while the sheet or the button does not exist yet, which lets QTRY_VERIFY poll it from
// the start of a run.
bool ContinueEnabled(QWidget& window)
{
    NyvelDialog* sheet = Sheet(window);
    QPushButton* next = sheet ? Button(sheet, "Continue") : nullptr;
    return next && next->isVisible() && next->isEnabled();
}

// The Travo's side of the mount rows both table families share.
struct MountRig : TravoRig
{
    using Mount = TravoTestMount;
};
using MountChecks = QuillonTest::TableMountChecks<MountRig>;

// What the mount test does with a status: it passes at once, waits for the Orvo, or finds the
// table gone.
enum class Mount { AtOnce, Waits, Gone };

} // namespace

// Has to stand at global scope, because the macro specialises a Qt template; inside the unnamed
// namespace above it would not compile.
Q_DECLARE_METATYPE(Mount)

class tst_TravoConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The open and the mount test tell the connection statuses apart; the table carries an
    // Orvo, but reports the status of the row.
    void statuses_data()
    {
        // Over the rows, the table connects exactly where the status has the 4 in it: 4, 5, 6 and
        // 12 to 15. Among these the odd ones pass the mount step at once and the even ones wait; 0
        // finds the table gone.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("orvoLine");
        QTest::addColumn<bool>("travoLine");
        QTest::addColumn<Mount>("mount");

        const QString ok = "Connection: Successful";
        const QString fail = "Connection: Fail";
        const QString open = " (Device was already open)";
        // The text and number that statuses() sets as the SDK's last error.
        const QString error = " (E - 7)";
        QTest::newRow("4 table") << 4 << true << ok << ok << false << false << true << Mount::Waits;
        QTest::newRow("5 Orvo on table")
            << 5 << true << ok << ok << false << true << true << Mount::AtOnce;
        QTest::newRow("9 disconnected")
            << 9 << false << fail + " (Instrument disconnected)"
            << fail + " (Instrument disconnected)" << false << false << false << Mount::AtOnce;
        // The user only reads of success; that the device was open already stands in the
        // developer's entry and leads to one more close.
        QTest::newRow("12 table open")
            << 12 << true << ok << ok + open << true << false << true << Mount::Waits;
        QTest::newRow("13 Orvo on open table")
            << 13 << true << ok << ok + open << true << true << true << Mount::AtOnce;
        QTest::newRow("15 mounted and open")
            << 15 << true << ok << ok + open << true << true << true << Mount::AtOnce;
        QTest::newRow("1 Orvo alone")
            << 1 << false << fail << fail + error << false << false << false << Mount::AtOnce;
        QTest::newRow("3 Orvo alone, open")
            << 3 << false << fail << fail + error << false << false << false << Mount::AtOnce;
        QTest::newRow("6") << 6 << true << ok << ok + error << false << false << true
                           << Mount::Waits;
        QTest::newRow("14") << 14 << true << ok << ok + error << false << false << true
                            << Mount::Waits;
        QTest::newRow("0 nothing")
            << 0 << false << fail << fail + error << false << false << false << Mount::Gone;
    }
    void statuses()
    {
        QFETCH(int, status);
        QFETCH(bool, connects);
        QFETCH(bool, closes);
        QFETCH(bool, orvoLine);
        QFETCH(bool, travoLine);
        QFETCH(Mount, mount);

        TravoBench bench;
        BenchControl& control = TravoBench::Control();
        // With the simulated hands off, nothing mounts the Orvo by itself, so a waiting row keeps
        // waiting until it is aborted.
        control.SetHands(bench.OrvoPath(), false);
        // Both runs below depend on this status, and the mount test reads it again while it waits;
        // an answer given just once would let the bench's true status through.
        control.SetResult(bench.TablePath(), "NYVEL_GetConnectionStatus", status, Repeat::Always);
        control.SetOption(BenchControl::cGlobal, "LastErrorText", "E");
        control.SetOption(BenchControl::cGlobal, "LastErrorNumber", "7");

        bench.Start({ TravoBench::Make<TravoTestOpen>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, connects ? 0 : 1);
        QTEST(bench.UserEntry("Connection"), "user");
        QTEST(bench.DeveloperEntry("Connection"), "developer");
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY2(log.contains(QStringLiteral("\n      Orvo '%1'\n      Travo  '%2'\n")
                                  .arg(orvoLine ? bench.OrvoPath() : "",
                                      travoLine ? bench.TablePath() : "")),
            qPrintable(log));
        // The suite closes the device at its end.
        const QStringList calls = control.CallNames(bench.TablePath());
        // The second close is for a device found open, as with 12, 13 and 15.
        QCOMPARE(calls.count("NYVEL_CloseDevice"), closes ? 2 : 1);
        QCOMPARE(calls.contains("NYVEL_OpenDevice"), connects);
        if (connects)
            QCOMPARE(bench.DeveloperEntry("Open instrument"), "Open instrument: Successful");
        // The Orvo's path chose the table whose path was read.
        QCOMPARE(control.Calls(BenchControl::cGlobal)
                     .contains("NYVEL_SetGlobalOption(NYVELT_44016, " + bench.OrvoPath() + ")"),
            orvoLine);
        // The tear-down takes the open through the table back.
        QCOMPARE(control.Calls(BenchControl::cGlobal).filter("NYVELT_44022").last(),
            "NYVEL_SetGlobalOption(NYVELT_44022, 0)");

        bench.Start({ TravoBench::Make<TravoTestMount>() });
        if (mount == Mount::Waits) {
            QTRY_VERIFY(Sheet(bench));
            QCOMPARE(Sheet(bench)->windowTitle(), "Orvo connection");
            QTRY_VERIFY(
                Button(Sheet(bench), "Continue") && Button(Sheet(bench), "Continue")->isVisible());
            // The forced status shows no Orvo on the table, so the button is visible but off, and
            // the abort below has to end the run.
            QVERIFY(!ContinueEnabled(bench));
            bench.Harness().Abort();
        }
        QVERIFY(bench.WaitFinished());
        const QString mountLog = bench.Harness().DeveloperLog();
        switch (mount) {
        case Mount::AtOnce:
            // The title stands alone on its line, without a verdict, when there was nothing to
            // wait for.
            QVERIFY2(mountLog.contains("\n  Mount Orvo on Travo\n"), qPrintable(mountLog));
            // Of the statuses that skip the wait only 15 counts as mounted and open. Status 5, for
            // one, gives the developer "connection status 5" and the user a general text with a
            // tip.
            if (status == 15) {
                QCOMPARE(bench.Harness().status, 0);
                QCOMPARE(bench.DeveloperEntry("Open Orvo"), "Open Orvo: Successful");
            } else {
                // Opened, but not mounted and open: a failure, not a success.
                QCOMPARE(bench.Harness().status, 1);
                QCOMPARE(
                    bench.UserEntry("Open Orvo"), "Open Orvo: Fail (Orvo not mounted and open)");
                QCOMPARE(bench.DeveloperEntry("Open Orvo"),
                    QStringLiteral("Open Orvo: Fail (connection status %1)").arg(status));
                QVERIFY(bench.Harness().UserLog().contains(
                    "Tip:\nInsert your Orvo into your Travo instrument."));
            }
            break;
        case Mount::Waits:
        case Mount::Gone:
            // Both cases write the same "Aborted" entry; the run's status tells them apart, 2 for
            // the user's abort and 1 for the table that is gone.
            QCOMPARE(bench.Harness().status, mount == Mount::Waits ? 2 : 1);
            QCOMPARE(
                bench.DeveloperEntry("Mount Orvo on Travo"), "Mount Orvo on Travo: Fail (Aborted)");
            QCOMPARE(bench.UserEntry("Mount Orvo on Travo"), "Mount Orvo on Travo: Fail (Aborted)");
            QVERIFY(!mountLog.contains("Open Orvo"));
            break;
        }
        QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
        // No callback is left behind: none was registered, or the last registration took it back.
        const QStringList registrations
            = control.Calls(BenchControl::cGlobal).filter("RegisterDeviceEventHandler");
        // A callback still registered could be called after the test that set it is gone.
        QVERIFY(registrations.isEmpty()
            || registrations.last() == "NYVEL_RegisterDeviceEventHandler(null)");
    }

    // A failed open shows the mounting tip, and the run ends without a repeat question.
    void openRefused()
    {
        TravoBench bench;
        // The connection status is left as it is, so the failure comes from the open call alone.
        TravoBench::Control().SetResult(bench.TablePath(), "NYVEL_OpenDevice", 2004);
        // The information test is queued only to show that it does not run: its "Serial number
        // Travo" entry must be missing at the end.
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.UserEntry("Open instrument"),
            "Open instrument: Fail (Orvo not mounted properly on Travo)");
        QVERIFY(bench.DeveloperEntry("Open instrument")
                    .startsWith("Open instrument: Fail (Orvo not mounted properly on Travo - '"));
        QVERIFY(bench.Harness().UserLog().contains(
            "Tip:\nPlease make sure that the Orvo is correctly mounted on the Travo table."));
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
        QVERIFY(!bench.Harness().DeveloperLog().contains("Serial number Travo"));
    }

    void noDevice()
    {
        TravoBench bench;
        // No table has this path, so the test starts without a device handle.
        bench.Start({ TravoBench::Make<TravoTestOpen>() }, "/sys/devices/none");
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.DeveloperEntry("Connection"),
            "Connection: Fail (Invalid device handle from previous test)");
    }

    // A table without an Orvo: the sheet asks to mount it, the hands mount the standalone Orvo,
    // Continue comes on, and the Orvo is opened through the table.
    void mountsAnOrvo()
    {
        TravoBench bench(false, true);
        // Hands off: the case moves the Orvo itself, so it can check the sheet before and after.
        TravoBench::Control().SetHands(bench.StandalonePath(), false);
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestMount>() });
        QTRY_VERIFY(Sheet(bench));
        NyvelDialog* sheet = Sheet(bench);
        QCOMPARE(sheet->windowTitle(), "Orvo connection");
        // The help text follows the sheet's creation through the event queue.
        const auto explained = [sheet] {
            for (auto* label : sheet->findChildren<QLabel*>()) {
                if (label->text() == "Mount your Orvo to the Travo and click 'Continue'.")
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(explained());
        QTRY_VERIFY(Button(sheet, "Continue") && Button(sheet, "Continue")->isVisible());
        // Another instrument's events are not the table's.
        QVERIFY(OrvoBench::FireAndSettle(bench.StandalonePath(), { 17, 4114 }, bench.TablePath()));
        // Events of an Orvo that is not on the table must neither close the sheet nor enable
        // Continue.
        QVERIFY(Sheet(bench) && !ContinueEnabled(bench));
        // The Orvo lands on the table without an event: the test finds it by its status.
        TravoBench::Control().SetKnob(
            bench.StandalonePath(), Korvel::Sdk::Orvo::cKnobPlacement, bench.TablePath());
        // No event is sent for the move, so this comes true only if the test reads the status
        // again by itself.
        QTRY_VERIFY(ContinueEnabled(bench));
        QTest::mouseClick(Button(Sheet(bench), "Continue"), Qt::LeftButton);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.DeveloperEntry("Mount Orvo on Travo"), "Mount Orvo on Travo: Successful");
        QCOMPARE(bench.DeveloperEntry("Open Orvo"), "Open Orvo: Successful");
        // The leading 0u makes the sum unsigned, so that both sides of QCOMPARE have the same
        // type.
        QCOMPARE(NYVEL_GetConnectionStatus(TravoBench::TableDevice(bench.TablePath())),
            0u + NYVEL_STATUS_CONNECTED + NYVEL_STATUS_TABLE);
        QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
    }

    // The simulated hands mount the Orvo on their own: unplugged from the computer, plugged
    // into the table.
    void handsMountAnOrvo()
    {
        TravoBench bench(false, true);
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestMount>() });
        QTRY_VERIFY(ContinueEnabled(bench));
        QTest::mouseClick(Button(Sheet(bench), "Continue"), Qt::LeftButton);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        // Asked through the table's handle, the device path is now that of the former standalone
        // Orvo, which proves which instrument was mounted.
        QCOMPARE(
            NyvelSingleTest::GetOption("DevicePath", TravoBench::TableDevice(bench.TablePath())),
            bench.StandalonePath());
    }

    // The Orvo lands on the table after the status was read but before the callback was
    // registered, so no event ever comes: the test finds it all the same.
    void attachBeforeTheCallback()
    {
        TravoBench bench;
        TravoBench::Control().SetHands(bench.OrvoPath(), false);
        // Without Repeat::Always the 4 is given once: the first read sees an empty table, later
        // reads the Orvo that sits there all along. With the hands off, no event reports the
        // change.
        TravoBench::Control().SetResult(bench.TablePath(), "NYVEL_GetConnectionStatus", 4);
        bench.Start({ TravoBench::Make<TravoTestMount>() });
        QTRY_VERIFY(ContinueEnabled(bench));
        QTest::mouseClick(Button(Sheet(bench), "Continue"), Qt::LeftButton);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.DeveloperEntry("Mount Orvo on Travo"), "Mount Orvo on Travo: Successful");
        QCOMPARE(bench.DeveloperEntry("Open Orvo"), "Open Orvo: Successful");
    }

    void mountedOrvoOpens_data() { MountChecks::MountedInstrumentOpensData(); }
    void mountedOrvoOpens() { MountChecks::MountedInstrumentOpens(); }
    void endsTheWait_data() { MountChecks::EndsTheWaitData(); }
    void endsTheWait() { MountChecks::EndsTheWait(); }

    void information_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("whiteTransfer");
        QTest::addColumn<QString>("userFirmware");
        QTest::addColumn<QString>("developerFirmware");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("developerWhite");

        // Built in local time, as the log shows it, so the expected texts hold in any time zone.
        const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
        const QString epochText = epoch.toString("yyyy-MM-ddTHH:mm:ss");
        // The firmware number holds the major version in its multiples of 256 and the minor in the
        // rest: 261 = 1 * 256 + 5 gives 1.05, with the minor padded to two digits, and 512 = 2 *
        // 256 + 0 gives 2.00.
        QTest::newRow("1.05") << "261"
                              << "0"
                              << "1.05"
                              << "1.05 (261)" << qint64(0) << epochText;
        QTest::newRow("2.00") << "512"
                              << "1700000000"
                              << "2.00"
                              << "2.00 (512)" << qint64(1700000000)
                              << QDateTime::fromSecsSinceEpoch(1700000000)
                                     .toLocalTime()
                                     .toString("yyyy-MM-ddTHH:mm:ss");
        // Text that is not a number gives the user "unknown" and the developer the raw text; the
        // date falls back to second 0.
        QTest::newRow("not numbers") << "v3"
                                     << "soon"
                                     << "unknown"
                                     << "v3" << qint64(0) << epochText;
        QTest::newRow("empty") << ""
                               << ""
                               << "unknown"
                               << "" << qint64(0) << epochText;
    }
    void information()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, whiteTransfer);
        QFETCH(qint64, seconds);

        TravoBench bench;
        TravoBench::Control().SetOption(bench.TablePath(), "NYVELT_44420", firmware);
        TravoBench::Control().SetOption(bench.TablePath(), "NYVELT_3001", whiteTransfer);
        // Every read fails for the internal parameters: the test passes all the same.
        TravoBench::Control().SetResult(
            bench.TablePath(), "NYVEL_GetOption:NYVELT_1001", 12, Repeat::Always);
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.UserEntry("Serial number Travo"), "Serial number Travo: 2000456");
        // 18 is the length of "Firmware version: ", so only the value is compared; the 21 further
        // down does the same for "Last white transfer: ".
        QTEST(bench.UserEntry("Firmware version").mid(18), "userFirmware");
        QTEST(bench.DeveloperEntry("Firmware version").mid(18), "developerFirmware");
        // The user gets the date in the system's short format, the developer the same moment in
        // ISO form.
        QCOMPARE(bench.UserEntry("Last white transfer"),
            "Last white transfer: "
                + QLocale::system().toString(
                    QDateTime::fromSecsSinceEpoch(seconds).toLocalTime(), QLocale::ShortFormat));
        QTEST(bench.DeveloperEntry("Last white transfer").mid(21), "developerWhite");
        QCOMPARE(bench.UserEntry("Move speed"), "Move speed: 200");
        QCOMPARE(bench.Harness().title, "Travo 2000456");

        const QString log = bench.Harness().DeveloperLog();
        const int dump = log.indexOf("  Internal instrument parameters");
        QVERIFY(dump > 0);
        // Cuts out the block from its heading to the first ": Successful" after it, so that IDs
        // elsewhere in the log are not counted.
        const QString internal = log.mid(dump, log.indexOf(": Successful", dump) - dump);
        QCOMPARE(internal.count("\n       ID "), 25);
        QVERIFY(internal.contains("\n       ID 1001 = \n"));
        // The blank after the number keeps longer numbers such as 10060 from matching.
        QVERIFY(!internal.contains("ID 1006 "));
        QVERIFY(internal.contains("\n       ID 3102 = "));
        QVERIFY(
            bench.Harness().UserLog().contains("  Internal instrument parameters: Successful\n"));
    }
};

QTEST_MAIN(tst_TravoConnection)
#include "tst_TravoConnection.moc"
