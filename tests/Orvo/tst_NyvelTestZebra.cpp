/*
 * Checks the ruler scan with the positioning sensor, from the button press to the verdict on the
 * distance moved. PositioningRig supplies the texts, serial number and expected SDK calls of this
 * instrument to a shared set of checks, and many of the test slots simply forward to that set. The
 * tests written out here cover the limits of the distance, refused or failed SDK calls, and events
 * other than the button press. They prepare results or readings through the bench's control before
 * the run starts, since the run may use them at once.
 */
#include "Orvo/NyvelDialog.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/NyvelTestZebra.h"
#include "OrvoRig.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/HandheldPositioningChecks.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using QuillonTest::MessageBoxAnswerer;

namespace {

// The Orvo's side of the positioning rows both handheld families share.
struct PositioningRig : OrvoRig
{
    static constexpr const char* MoveTip
        = "Move your Orvo from one end to the other end of the ruler and back.";
    // The user log gives centimetres and the developer log the raw distance: a travel of 0.450
    // reads as 45.0 cm.
    static constexpr const char* HealthyUser = "(Moving distance: 45.0 cm)";
    static constexpr const char* cReportedPositions = Korvel::Sdk::Orvo::cKnobReportedPositions;

    // The flag makes no difference for this instrument, which has the same serial number in both
    // cases.
    static QString GoneSerial(bool) { return QStringLiteral("1000779"); }
    static void Start(OrvoBench& bench, const QString& path)
    {
        // The order matters: the open test runs first, and the scan test works on the instrument
        // after it.
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestZebra>() }, path);
    }
    // Ten readouts with the positioning sensor at the instrument's integration time, room for
    // 3000 positions.
    static void CheckScanCalls(const QStringList& calls)
    {
        // A failed QVERIFY or QCOMPARE returns from this function alone, so the calling check
        // carries on after it.
        QVERIFY(calls.contains("NYVEL_SetOption(MeasurementMode, DualReflectanceScan)"));
        // Exactly one scan is expected. The check also guards first() below, which must not be
        // called on an empty list.
        QCOMPARE(calls.filter("NYVEL_Private(3").size(), 1);
        QCOMPARE(calls.filter("NYVEL_Private(3").first(),
            "NYVEL_Private(3, 0.02 s, flags 0 1 0 1 1, count 10, raw 0, positions 3000)");
    }
};
using Checks = QuillonTest::HandheldPositioningChecks<PositioningRig>;
using Positions = Checks::Positions;

const QString cTitle = QString::fromLatin1(Checks::cTitle);

void Start(OrvoBench& bench, const QString& path = OrvoBench::OrvoPath())
{
    PositioningRig::Start(bench, path);
}

// Answers the repeat question with No when it comes; false when it did not.
bool DeclineRepeat()
{
    // The run stands at its question until it is answered, so this has to come before
    // WaitFinished.
    if (!MessageBoxAnswerer::WaitForBox(10000))
        return false;
    return MessageBoxAnswerer::Click(QMessageBox::No);
}

} // namespace

// Qt Test finds its tests among the private slots declared here, so a shared check needs a
// forwarding slot to run at all. A slot ending in _data supplies the rows for the slot of the same
// name.
class tst_NyvelTestZebra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and data row, also after a failure, so a box
    // left open can't be taken for the next test's question.
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void judgesTheDistance_data();
    void judgesTheDistance() { Checks::JudgesTheDistance(); }
    void healthyScan() { Checks::HealthyScan(); }
    void notMoved();
    void sdkFailures_data();
    void sdkFailures();
    // An instrument that counts more positions than the buffer holds.
    void morePositionsReportedThanHeld()
    {
        // The instrument reports 5000 positions but 3000 are held. The distance comes from the
        // held ones: 0.950 - 0.500 = 0.450.
        Checks::MorePositionsReportedThanHeld(Checks::Ramp(0.5f, 0.95f, 3000), 5000,
            "(min: 0.500, max: 0.950, total distance: 0.450)");
    }
    void withoutRulerSensor() { Checks::WithoutRulerSensor(); }
    void otherEventsKeepWaiting();
    void earlyPressIsNotLost() { Checks::EarlyPressIsNotLost(); }
    void gone_data() { Checks::GoneData(); }
    void gone() { Checks::Gone(); }
    void stopWhileWaiting() { Checks::StopWhileWaiting(); }
};

void tst_NyvelTestZebra::judgesTheDistance_data()
{
    // The shared part has to come first: it declares the columns that the rows below fill.
    Checks::JudgesTheDistanceData();
    const QString pass = cTitle + ": Successful";
    const QString fail = cTitle + ": Fail";
    // The eleventh, taken as the button is released, is left out.
    Positions eleven = Checks::Ramp(0.05f, 0.5f, 10);
    // Were this position counted, the maximum would be 5.000 and the distance 4.950 instead of
    // 0.450.
    eleven << 5.0f;
    QTest::newRow("11 positions, the last far off")
        << eleven << pass + " (Moving distance: 45.0 cm)"
        << pass + " (min: 0.050, max: 0.500, total distance: 0.450)";
    // The distance is the maximum less the minimum, not the path travelled: the ten counted
    // positions add up to 0.9 of movement, yet span 0.2. The limit itself fails.
    Positions atShortest { 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.1f, 0.1f };
    QTest::newRow("exactly 0.2") << atShortest << fail + " (Moving distance: 20.0 cm)"
                                 << fail + " (min: 0.000, max: 0.200, total distance: 0.200)";
    Positions shortest = atShortest;
    // Raising a single position is enough, since it sets the maximum: 0.21 - 0.0 lies just above
    // the limit.
    shortest[2] = 0.21f;
    QTest::newRow("just over 0.2") << shortest << pass + " (Moving distance: 21.0 cm)"
                                   << pass + " (min: 0.000, max: 0.210, total distance: 0.210)";
    // The added 0.5 takes the place of the dropped last position, so the ramp's end at 1.0 still
    // counts. The upper limit is exclusive as well: 1.000 fails and 0.990 passes.
    QTest::newRow("exactly 1.0") << Checks::Ramp(0.0f, 1.0f, 20) + Positions { 0.5f }
                                 << fail + " (Moving distance: 100.0 cm)"
                                 << fail + " (min: 0.000, max: 1.000, total distance: 1.000)";
    QTest::newRow("just under 1.0") << Checks::Ramp(0.0f, 0.99f, 20) + Positions { 0.5f }
                                    << pass + " (Moving distance: 99.0 cm)"
                                    << pass + " (min: 0.000, max: 0.990, total distance: 0.990)";
}

void tst_NyvelTestZebra::notMoved()
{
    OrvoBench bench;
    bench.Control().SetResult(OrvoBench::OrvoPath(), "NYVEL_Private:3", NYVEL_ERR_NOT_MOVED);
    Start(bench);
    QMessageBox* question = MessageBoxAnswerer::WaitForBox(10000);
    QVERIFY(question);
    // The text is read before the click, as the box may be gone once it is answered.
    QVERIFY(question->informativeText().contains("No movement of your Orvo detected. Make sure you "
                                                 "placed your Orvo on the aluminum ruler."));
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
    QVERIFY(bench.WaitFinished());
    QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), cTitle),
        cTitle + ": Fail (Instrument not moved)");
    const QString developer = OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle);
    // The quoted part between the two checked ends is left open; the code and the event that led
    // to the scan are fixed.
    QVERIFY2(developer.startsWith(cTitle + ": Fail (device not moved - '"), qPrintable(developer));
    QVERIFY2(developer.endsWith("' - 67 - Event: 'Orvo button pressed')"), qPrintable(developer));
}

void tst_NyvelTestZebra::sdkFailures_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("developer"); // the start of the step's developer entry
    // A refused mode leaves the user entry without parentheses, unlike the failed scans below.
    QTest::newRow("mode refused") << "NYVEL_SetOption:MeasurementMode" << 10 << cTitle + ": Fail"
                                  << cTitle + ": Fail (";
    // A code without a user text leaves the parentheses empty.
    QTest::newRow("scan 52") << "NYVEL_Private:3" << 52 << cTitle + ": Fail ()"
                             << cTitle + ": Fail (";
    QTest::newRow("scan 66") << "NYVEL_Private:3" << 66 << cTitle + ": Fail ()"
                             << cTitle + ": Fail (";
}

// A refused mode or a scan that fails otherwise than by no movement: the step fails with the
// SDK's texts and the repeat is offered.
void tst_NyvelTestZebra::sdkFailures()
{
    QFETCH(QString, call);
    QFETCH(int, code);
    QFETCH(QString, developer);
    OrvoBench bench;
    bench.Control().SetResult(OrvoBench::OrvoPath(), call, std::uint32_t(code));
    Start(bench);
    QVERIFY(DeclineRepeat());
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    // QTEST fetches the row's "user" column itself, which is why that column has no QFETCH above.
    QTEST(OrvoBench::Entry(bench.Harness().UserLog(), cTitle), "user");
    const QString entry = OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle);
    QVERIFY2(entry.startsWith(developer) && entry.contains(QString(" - %1").arg(code)),
        qPrintable(entry));
    QVERIFY(!bench.Harness().UserLog().contains("No movement of your Orvo detected"));
    QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
}

void tst_NyvelTestZebra::otherEventsKeepWaiting()
{
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    // With the simulated hands off, nobody presses the button until the test fires the event
    // itself.
    bench.Control().SetHands(path, false);
    // A travel of about 0.5 lies well between the limits, so the run passes once the scan is made.
    bench.Control().SetNextMeasurements(path, "Positions", { Checks::Ramp(0.1f, 0.6f, 40) });
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(Checks::Sheet(bench), 10000);
    QVERIFY(OrvoBench::FireAndSettle(
        path, { NYVEL_EVENT_READY_TO_SCAN, NYVEL_EVENT_ORVO_ATTACHED }, path));
    // No scan call so far, and the sheet still open, show that neither event was taken for the
    // press.
    QVERIFY(bench.Control().Calls(path).filter("NYVEL_Private(3").isEmpty());
    QVERIFY(Checks::Sheet(bench));
    // The press, and at once another event: the press still counts.
    bench.Control().FireEvent(path, NYVEL_EVENT_BUTTON_PRESSED);
    bench.Control().FireEvent(path, NYVEL_EVENT_READY_TO_SCAN);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
}

QTEST_MAIN(tst_NyvelTestZebra)
#include "tst_NyvelTestZebra.moc"
