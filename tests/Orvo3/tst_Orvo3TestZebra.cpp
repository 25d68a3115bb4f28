/*
 * Checks a step in which a handheld instrument is moved along a ruler and back and is judged by
 * the positions it reports. Much of the work lies in a shared template, HandheldPositioningChecks,
 * which gets the texts, serials, start and expected calls of this instrument from PositioningRig;
 * several slots only forward to it. The tests written out here add distance rows and cover refused
 * calls, surplus positions and events that must not start the scan. They set up the bench first,
 * start the step, answer its box if it fails, and then read status, logs and recorded calls.
 */
#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3Dialog.h"
#include "Orvo3/Orvo3TestZebra.h"
#include "Orvo3Rig.h"
#include "Sdk/Orvo3/Orvo3RawKnobs.h"
#include "Support/HandheldPositioningChecks.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using QuillonTest::MessageBoxAnswerer;

namespace {

// The Orvo3's side of the positioning rows both handheld families share.
struct PositioningRig : Orvo3Rig
{
    static constexpr const char* MoveTip
        = "Move your Orvo 3 from left end to the right end of the ruler and back.";
    static constexpr const char* HealthyUser = "(Moving distances forth and back: 45.0";
    static constexpr const char* cReportedPositions = Korvel::Sdk::Orvo3::cKnobReportedPositions;

    static QString GoneSerial(bool unplugged)
    {
        return unplugged ? QStringLiteral("3100781") : QStringLiteral("3100782");
    }
    static void Start(Orvo3TestBench& bench, const QString& path)
    {
        bench.Start({ OpenedOrvo3().Make<Orvo3TestZebra>() }, path);
    }
    // The scan's request, with the samples the instrument throws away set to none meanwhile.
    static void CheckScanCalls(const QStringList& calls)
    {
        // Option 30013 is read, set to 0 for the scan and afterwards put back to 2. The position
        // buffer has room for 12000 entries.
        const QStringList expected = { "ORVO3_SetOption(MeasurementMode, ReflectanceSpot)",
            "ORVO3_GetOption(30013)", "ORVO3_SetOption(30013, 0)", "ORVO3_Private(3)",
            "ORVO3_RawRequest(integrationTime=0.03, flag1=1, mode=1, flag2=1, flag3=0, count=10, "
            "rawLength=0, raw=null, auxOut=null, positionLength=12000, positions=set, "
            "positionCount=0, gaps=zero)",
            "ORVO3_SetOption(30013, 2)" };
        // The six calls must follow each other without a gap; calls before and after them are
        // ignored. A failed QVERIFY2 only leaves this function, so the caller runs on unless it
        // asks QTest whether the test has failed.
        const int first = calls.indexOf(expected.first());
        QVERIFY2(first >= 0 && calls.mid(first, expected.size()) == expected,
            qPrintable(calls.join('\n')));
    }
};
using Checks = QuillonTest::HandheldPositioningChecks<PositioningRig>;
using Positions = Checks::Positions;

const QString cTitle = QString::fromLatin1(Checks::cTitle);

void Start(Orvo3TestBench& bench, const QString& path = Orvo3TestBench::Orvo3Path())
{
    PositioningRig::Start(bench, path);
}

} // namespace

class tst_Orvo3TestZebra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void judgesTheDistances_data()
    {
        // This has to come first: no columns are added here, and newRow needs them.
        Checks::JudgesTheDistanceData();
        const QString pass = cTitle + ": Successful";
        const QString fail = cTitle + ": Fail";
        // Positions are in metres and distances in centimetres. Forth is max minus start, 0.30 -
        // 0.00 = 30.0 cm; back is max minus end, 0.30 - 0.05 = 25.0 cm.
        Positions healthy { 0.0f, 0.10f, 0.30f, 0.25f, 0.25f, 0.2f, 0.2f, 0.15f, 0.1f, 0.1f,
            0.05f };
        QTest::newRow("11 positions, out and back")
            << healthy << pass + " (Moving distances forth and back: 30.0 and 25.0 cm)"
            << pass + " (Start: 0.000, max: 0.300, end: 0.050)";
        // Exactly 20 cm is not enough. The ruler is travelled twice here, yet the distances are
        // not added up: only start, maximum and end count.
        Positions forth20 { 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.0f, 0.0f };
        QTest::newRow("forth exactly 20 cm")
            << forth20 << fail + " (Moving distances forth and back: 20.0 and 20.0 cm)"
            << fail + " (Start: 0.000, max: 0.200, end: 0.000)";
        // The same positions with one raised by a centimetre, which is enough to pass.
        Positions over = forth20;
        over[2] = 0.21f;
        QTest::newRow("just over 20 cm")
            << over << pass + " (Moving distances forth and back: 21.0 and 21.0 cm)"
            << pass + " (Start: 0.000, max: 0.210, end: 0.000)";
        // Forth is ample at 50 cm, but back is only 0.50 - 0.35 = 15 cm, so the way back has to be
        // long enough as well.
        Positions notBack = Checks::Ramp(0.0f, 0.5f, 20) + Positions { 0.35f };
        QTest::newRow("not back") << notBack
                                  << fail + " (Moving distances forth and back: 50.0 and 15.0 cm)"
                                  << fail + " (Start: 0.000, max: 0.500, end: 0.350)";
    }
    void judgesTheDistances() { Checks::JudgesTheDistance(); }
    void healthyScan() { Checks::HealthyScan(); }

    // An option that cannot be read is left as it is: the step fails before any scan.
    void thrownSamplesUnread()
    {
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        // Must be injected before Start, so that the step's first read of the option already
        // fails.
        bench.Control().SetResult(path, "ORVO3_GetOption:30013", 11);
        Start(bench);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QStringList calls = bench.Control().Calls(path);
        // The filter text stops before the value, so it catches a write of any value to the
        // option.
        QVERIFY2(calls.filter("ORVO3_SetOption(30013").isEmpty(), qPrintable(calls.join('\n')));
        QVERIFY(!calls.contains("ORVO3_Private(3)"));
        const QString developer = Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle);
        QVERIFY2(developer.startsWith(cTitle + ": Fail (")
                && developer.endsWith(" - Event: 'Orvo 3 button pressed')"),
            qPrintable(developer));
    }

    void scanRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer"); // how the developer's reason starts
        // Code 67 is the one row with a fixed text for the user. An empty user column means that
        // only the start of the entry is checked. A code without a known text shows up as its
        // number, as 4711 does.
        QTest::newRow("not moved") << 67 << " (Instrument not moved)"
                                   << " (device not moved - '";
        QTest::newRow("communication error") << 52 << QString() << " (communication error - '";
        QTest::newRow("unknown code") << 4711 << QString() << " (4711 - '";
    }
    // A scan the SDK refuses: its texts; only "not moved" asks to put it on the ruler.
    void scanRefused()
    {
        QFETCH(int, code);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        Orvo3TestBench bench;
        bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), "ORVO3_Private:3", code);
        Start(bench);
        // The box is fetched before it is answered, because its text has to be read while it is
        // still open.
        QMessageBox* question = MessageBoxAnswerer::WaitForBox(20000);
        QVERIFY(question);
        // Compares two truth values: the hint must be there for code 67 and must be absent for the
        // other codes.
        QCOMPARE(question->informativeText().contains("No movement of your Orvo 3 detected. Make "
                                                      "sure you placed your Orvo 3 on the "
                                                      "aluminum ruler."),
            code == 67);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString userEntry = Orvo3TestBench::Entry(bench.Harness().UserLog(), cTitle);
        if (!user.isEmpty())
            QCOMPARE(userEntry, cTitle + ": Fail" + user);
        else
            QVERIFY2(userEntry.startsWith(cTitle + ": Fail"), qPrintable(userEntry));
        const QString entry = Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle);
        QVERIFY2(entry.startsWith(cTitle + ": Fail" + developer), qPrintable(entry));
        QVERIFY2(entry.endsWith(" - Event: 'Orvo 3 button pressed')"), qPrintable(entry));
    }

    // An instrument that counts more positions than the buffer holds.
    void morePositionsReportedThanHeld()
    {
        // The two ramps fill the 12000 places of the buffer exactly. The 1000 positions of 5.0
        // come after them, so reading past the buffer's end would show up as a maximum of 5.000
        // instead of 0.600.
        Positions positions = Checks::Ramp(0.1f, 0.6f, 6000) + Checks::Ramp(0.6f, 0.1f, 6000);
        positions += Positions(1000, 5.0f);
        Checks::MorePositionsReportedThanHeld(
            positions, 13000, "(Start: 0.100, max: 0.600, end: 0.100)");
    }
    void withoutRulerSensor() { Checks::WithoutRulerSensor(); }

    void otherEventsKeepWaiting()
    {
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        // A second instrument, whose button press must not start the scan of the first.
        const QString other = PositioningRig::AddInstrument("1-3", "3100780");
        // Hands off for both instruments, so that the events fired below decide what happens.
        bench.Control().SetHands(path, false);
        bench.Control().SetHands(other, false);
        bench.Control().SetNextMeasurements(
            path, "Positions", { Checks::Ramp(0.1f, 0.6f, 40) + Checks::Ramp(0.6f, 0.1f, 40) });
        Start(bench);
        // The events must come while the step is waiting, so the sheet has to be up before they
        // are fired.
        QTRY_VERIFY_WITH_TIMEOUT(Checks::Sheet(bench), 10000);
        bench.Control().FireEvent(path, ORVO3_EventReadyToScan);
        bench.Control().FireEvent(other, ORVO3_EventButtonPressed);
        // Gives the events time to arrive; without the wait, the checks below could pass before
        // the step had seen them.
        QTest::qWait(100);
        QVERIFY(!bench.Control().Calls(path).contains("ORVO3_Private(3)"));
        QVERIFY(Checks::Sheet(bench));
        // The press, and at once another event: the press still counts.
        bench.Control().FireEvent(path, ORVO3_EventButtonPressed);
        bench.Control().FireEvent(path, ORVO3_EventReadyToScan);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        // The bus is reached through a static function and not through this bench, so the extra
        // instrument is taken off by hand.
        Orvo3TestBench::Bus().Remove(other);
    }

    void earlyPressIsNotLost() { Checks::EarlyPressIsNotLost(); }
    // Qt finds the rows of a test by name, so gone_data must keep the name of gone with "_data"
    // added.
    void gone_data() { Checks::GoneData(); }
    void gone() { Checks::Gone(); }
    void stopWhileWaiting() { Checks::StopWhileWaiting(); }
};

QTEST_MAIN(tst_Orvo3TestZebra)
#include "tst_Orvo3TestZebra.moc"
