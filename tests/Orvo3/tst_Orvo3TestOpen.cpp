/*
 * Runs the open test against an instrument with scripted answers and checks what the run leaves
 * behind: the logs, the memory image written into the developer log, the number of open calls, and
 * the revision and head flags in the suite. Each table row carries a Setup, a callable that
 * scripts the bench control for one device path. The slot applies it first, lets CheckOpen do the
 * run, and then reads the results from the bench.
 */
#include "Orvo3/DeviceDataFileOrvo3.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3TestBench.h"
#include "Support/BenchSetup.h"
#include "Support/OpenChecks.h"

#include <QtTest>
#include <functional>

using Korvel::Sdk::Bench::BenchControl;
using Setup = QuillonTest::BenchSetup;
using QuillonTest::Both;
using QuillonTest::Knob;
using QuillonTest::Option;
using QuillonTest::Result;

namespace {

// Initialised before QTEST_MAIN creates the application, so DisReconnectMsg() has to work without
// one. Taking the text from there keeps the rows in step with its wording.
const QString cTip = SingleTest::DisReconnectMsg();

} // namespace

// A single data-driven slot covers all the cases, so a new case is a new row; the numbers and
// flags in the row choose which checks apply.
class tst_Orvo3TestOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scripted_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("standardOnly"); // the Orvo3 without the extra heads
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QStringList>("developer");
        QTest::addColumn<int>("imageBytes"); // of the one block in the log; -1: no block
        QTest::addColumn<QString>(
            "suite"); // revision, M3 and ambient flags: "B10", "?11"; "-" none

        const Setup none = QuillonTest::NoSetup();
        // The '%1' stays in the text here; neither the table nor scripted() fills it in.
        const QString opened = "Open instrument '%1': Successful";
        const QString refused = "Open instrument '%1': Fail";
        const QString open = "Open instrument: Successful";
        QTest::newRow("healthy") << none << false << 0 << QString()
                                 << QStringList { "Connection: Successful", open }
                                 << QStringList { "Connection: Successful", opened } << -1 << "?11";
        // Without the extra heads there is no connection line among the expected texts, and both
        // flags stay 0.
        QTest::newRow("standard head only")
            << none << true << 0 << QString() << QStringList { open } << QStringList { opened }
            << -1 << "?00";
        // Status 3 counts as success. The line break right after "Successful" in the user text
        // shows that the remark on the open device is kept for the developer log.
        QTest::newRow("already open")
            << Result("ORVO3_GetConnectionStatus", 3) << false << 0 << QString()
            << QStringList { "Connection: Successful\n" }
            << QStringList { "Connection: Successful (Device was already open)", opened } << -1
            << "?11";
        QTest::newRow("disconnected")
            << Result("ORVO3_GetConnectionStatus", 0) << false << 1 << QString()
            << QStringList { "Connection: Fail (Instrument disconnected)", "Tip:\n" + cTip }
            << QStringList { "Connection: Fail (Instrument disconnected)" } << -1 << "-";
        // The user line ends straight after "Fail", while the developer line goes on with a
        // parenthesis: the detail is not shown to the user.
        QTest::newRow("status 5") << Result("ORVO3_GetConnectionStatus", 5) << false << 1
                                  << QString() << QStringList { "Connection: Fail\n" }
                                  << QStringList { "Connection: Fail (" } << -1 << "-";
        QTest::newRow("revision one letter")
            << Option("HWRevision", "E") << false << 0 << QString() << QStringList { open }
            << QStringList { opened } << -1 << "E11";
        // In this row and the next, ORVO3_OpenDevice itself succeeds and is called once; the run
        // fails afterwards on the revision text, and the suite keeps no revision. Both an empty
        // text and two characters are refused.
        QTest::newRow("revision empty")
            << Option("HWRevision", "") << false << 1 << QString()
            << QStringList { "Open instrument: Fail\n", "Tip:\n" + cTip }
            << QStringList { refused + " (Invalid HW revision: '')" } << -1 << "-";
        QTest::newRow("revision E1")
            << Option("HWRevision", "E1") << false << 1 << QString() << QStringList { cTip }
            << QStringList { refused + " (Invalid HW revision: 'E1')" } << -1 << "-";
        // Neither an empty value nor "yes" turns a flag on, and such values do not make the open
        // fail.
        QTest::newRow("heads other than 1")
            << Both(Option("32075", ""), Option("32060", "yes")) << false << 0 << QString()
            << QStringList { open } << QStringList { opened } << -1 << "?00";

        const QString inUse
            = "ORVO3_OpenDevice failed (Device is used by another application) - 51";
        // The developer text closes right after the error number, so the inspection had nothing to
        // add, and an image of 8192 bytes was logged.
        QTest::newRow("open refused 51")
            << Result("ORVO3_OpenDevice", 51) << false << 1 << "Instrument is already in use"
            << QStringList { "Open instrument: Fail",
                   "Tip:\nThis instrument is already in use.\nPlease quit all Orvo 3 "
                   "applications first." }
            << QStringList { ": Fail (" + inUse + ")" } << 8192 << "-";
        // Here and in the next row the inspection fails too, at different ORVO3_Private calls. Its
        // error is appended to that of the open and no image is logged, yet the box and the tip
        // still follow the open's own error, 71 here and 52 below.
        QTest::newRow("open refused 71, memory unreadable")
            << Both(Result("ORVO3_OpenDevice", 71), Result("ORVO3_Private:1", 52)) << false << 1
            << "Instrument corrupted"
            << QStringList { "Tip:\nThis instrument is corrupted.\nPlease contact Korvel "
                             "Customer Service." }
            << QStringList { " - 71\n    Inspection: ORVO3_Private failed (Error 52) - 52)" } << -1
            << "-";
        QTest::newRow("open refused 52, memory read refused")
            << Both(Result("ORVO3_OpenDevice", 52), Result("ORVO3_Private:2", 52)) << false << 1
            << QString() << QStringList { "Tip:\n" + cTip }
            << QStringList { " - 52\n    Inspection: ORVO3_Private failed (Error 52) - 52)" } << -1
            << "-";
        QTest::newRow("open refused 20")
            << Result("ORVO3_OpenDevice", 20) << false << 1 << QString()
            << QStringList { "Tip:\n" + cTip } << QStringList { "Device is already open) - 20)" }
            << 8192 << "-";
        QTest::newRow("open refused 52")
            << Result("ORVO3_OpenDevice", 52) << false << 1 << QString()
            << QStringList { "Tip:\n" + cTip } << QStringList { " - 52)" } << 8192 << "-";
        // The instrument's faults end in the message, the second open and the tip; the image
        // holds what was read and no allocation follows a size no instrument has.
        QTest::newRow("fewer bytes read") << Both(
            Result("ORVO3_OpenDevice", 52), Knob(Korvel::Sdk::Orvo3::cKnobReportedBytesRead, 5000))
                                          << false << 1 << QString() << QStringList()
                                          << QStringList() << 5000 << "-";
        // The instrument claims 100000 bytes, but the image must stay at the 8192 of an
        // undisturbed read and not run past it.
        QTest::newRow("more bytes read than asked")
            << Both(Result("ORVO3_OpenDevice", 52),
                   Knob(Korvel::Sdk::Orvo3::cKnobReportedBytesRead, 100000))
            << false << 1 << QString() << QStringList() << QStringList() << 8192 << "-";
        // Zero bytes make no image: the block is left out altogether, which -1 stands for, and the
        // reason goes into the inspection text.
        QTest::newRow("nothing read")
            << Both(Result("ORVO3_OpenDevice", 71),
                   Knob(Korvel::Sdk::Orvo3::cKnobReportedBytesRead, 0))
            << false << 1 << "Instrument corrupted"
            << QStringList { "Tip:\nThis instrument is corrupted." }
            << QStringList { " - 71\n    Inspection: Invalid Eeprom size)" } << -1 << "-";
        QTest::newRow("memory size 0")
            << Both(Result("ORVO3_OpenDevice", 52),
                   Knob(Korvel::Sdk::Orvo3::cKnobReportedMemorySize, 0))
            << false << 1 << QString() << QStringList { "Tip:\n" + cTip }
            << QStringList { " - 52\n    Inspection: Invalid memory size 0)" } << -1 << "-";
        // 0xFFFFFFF0 is 4294967280, which is 2^32 - 16. The expected text also pins that the size
        // is printed as unsigned; as a signed 32-bit number it would read -16.
        QTest::newRow("memory size beyond any instrument")
            << Both(Result("ORVO3_OpenDevice", 52),
                   Knob(Korvel::Sdk::Orvo3::cKnobReportedMemorySize, 0xFFFFFFF0u))
            << false << 1 << QString() << QStringList()
            << QStringList { "\n    Inspection: Invalid memory size 4294967280)" } << -1 << "-";
    }

    void scripted()
    {
        // QFETCH finds a column of the current row by its name, so a helper can read the row's
        // other columns without being handed them.
        QFETCH(Setup, setup);
        QFETCH(bool, standardOnly);
        QFETCH(int, imageBytes);
        QFETCH(QString, suite);

        Orvo3TestBench bench;
        const QString path = standardOnly ? bench.StandardOnlyPath() : bench.Orvo3Path();
        // The script must be in place before the run, as the first calls to the instrument may
        // already be the ones meant to fail.
        setup(bench.Control(), path);
        QuillonTest::CheckOpen<Orvo3TestOpen>(bench, path);
        // A failed check inside a helper returns from the helper alone. Without this test the slot
        // would go on and judge a run that already failed its checks.
        if (QTest::currentTestFailed())
            return;

        const QString userLog = bench.Harness().UserLog();
        const QString developerLog = bench.Harness().DeveloperLog();
        const auto blocks = DeviceDataFileOrvo3::GetData(developerLog.toUtf8());
        // The count is compared first because first() needs a list that is not empty; a wrong
        // count returns from the slot here.
        QCOMPARE(blocks.size(), imageBytes < 0 ? 0 : 1);
        if (imageBytes >= 0)
            QCOMPARE(int(blocks.first().eeprom.size()), imageBytes);
        // A refused open is tried once more, whatever that gives.
        const QString openLine = bench.Entry(userLog, "Open instrument");
        // A run stopped at the connection has no open line and expects 0 calls. A refusal such as
        // error 51 expects 2, and a run that opened but then rejected the revision 'E1' expects 1.
        const int opens = openLine.isEmpty()                   ? 0
            : developerLog.contains("ORVO3_OpenDevice failed") ? 2
                                                               : 1;
        QCOMPARE(bench.Control().CallNames(path).count("ORVO3_OpenDevice"), opens);

        const Orvo3Suite& run = *bench.Suite();
        if (suite == "-") {
            // After a failed run the suite must look untouched: no revision and neither flag set.
            QCOMPARE(run.DeviceRevision(), '\0');
            QVERIFY(!run.DeviceM3() && !run.DeviceAmbient());
            return;
        }
        // With '?' any letter from A to Z will do; otherwise the letter must match. "E11" asks for
        // revision E with M3 and ambient, "?00" for some letter with neither.
        if (suite.startsWith('?'))
            QVERIFY(run.DeviceRevision() >= 'A' && run.DeviceRevision() <= 'Z');
        else
            QCOMPARE(run.DeviceRevision(), suite.at(0).toLatin1());
        QCOMPARE(run.DeviceM3(), suite.at(1) == '1');
        QCOMPARE(run.DeviceAmbient(), suite.at(2) == '1');
    }
};

QTEST_MAIN(tst_Orvo3TestOpen)
#include "tst_Orvo3TestOpen.moc"
