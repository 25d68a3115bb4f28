#include "Orvo/NyvelDialog.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/NyvelTestZebra.h"
#include "OrvoBench.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/VisibleSheet.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using QuillonTest::MessageBoxAnswerer;
using Positions = QVector<float>;

namespace {

const QString cTitle = QStringLiteral("Scan with positioning sensors");

void Start(OrvoBench& bench, const QString& path = OrvoBench::OrvoPath())
{
    bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestZebra>() }, path);
}

NyvelDialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<NyvelDialog>(window);
}

// Evenly from the first to the last value, count positions.
Positions Ramp(float first, float last, int count)
{
    Positions positions;
    for (int i = 0; i < count; ++i)
        positions << first + (last - first) * float(i) / float(count - 1);
    return positions;
}

// Answers the repeat question with No when it comes; false when it did not.
bool DeclineRepeat()
{
    if (!MessageBoxAnswerer::WaitForBox(10000))
        return false;
    return MessageBoxAnswerer::Click(QMessageBox::No);
}

} // namespace

class tst_NyvelTestZebra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void judgesTheDistance_data();
    void judgesTheDistance();
    void healthyScan();
    void notMoved();
    void sdkFailures_data();
    void sdkFailures();
    void morePositionsReportedThanHeld();
    void withoutRulerSensor();
    void otherEventsKeepWaiting();
    void earlyPressIsNotLost();
    void gone_data();
    void gone();
    void stopWhileWaiting();
};

void tst_NyvelTestZebra::judgesTheDistance_data()
{
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("developer");
    const QString pass = cTitle + ": Successful";
    const QString fail = cTitle + ": Fail";
    QTest::newRow("10 positions") << Ramp(0.1f, 0.5f, 10) << fail + "Instrument moved too fast"
                                  << fail + "Instrument moved too fast";
    // The eleventh, taken as the button is released, is left out.
    Positions eleven = Ramp(0.05f, 0.5f, 10);
    eleven << 5.0f;
    QTest::newRow("11 positions, the last far off")
        << eleven << pass + " (Moving distance: 45.0 cm)"
        << pass + " (min: 0.050, max: 0.500, total distance: 0.450)";
    Positions atShortest { 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.1f, 0.1f };
    QTest::newRow("exactly 0.2") << atShortest << fail + " (Moving distance: 20.0 cm)"
                                 << fail + " (min: 0.000, max: 0.200, total distance: 0.200)";
    Positions shortest = atShortest;
    shortest[2] = 0.21f;
    QTest::newRow("just over 0.2") << shortest << pass + " (Moving distance: 21.0 cm)"
                                   << pass + " (min: 0.000, max: 0.210, total distance: 0.210)";
    QTest::newRow("exactly 1.0") << Ramp(0.0f, 1.0f, 20) + Positions { 0.5f }
                                 << fail + " (Moving distance: 100.0 cm)"
                                 << fail + " (min: 0.000, max: 1.000, total distance: 1.000)";
    QTest::newRow("just under 1.0")
        << Ramp(0.0f, 0.99f, 20) + Positions { 0.5f } << pass + " (Moving distance: 99.0 cm)"
        << pass + " (min: 0.000, max: 0.990, total distance: 0.990)";
}

void tst_NyvelTestZebra::judgesTheDistance()
{
    QFETCH(Positions, positions);
    QFETCH(QString, user);
    QFETCH(QString, developer);
    OrvoBench bench;
    bench.Control().SetNextMeasurements(OrvoBench::OrvoPath(), "Positions", { positions });
    Start(bench);
    const bool passed = user.contains("Successful");
    if (!passed)
        QVERIFY(DeclineRepeat());
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
    QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), cTitle), user);
    QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle), developer);
    if (!passed && positions.size() > 10)
        QVERIFY(bench.Harness().UserLog().contains(
            "Move your Orvo from one end to the other end of the ruler and back."));
    QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
}

void tst_NyvelTestZebra::healthyScan()
{
    OrvoBench bench;
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    QVERIFY2(OrvoBench::Entry(bench.Harness().UserLog(), cTitle)
                 .startsWith(cTitle + ": Successful (Moving distance: 45.0 cm)"),
        qPrintable(bench.Harness().UserLog()));
    const QStringList calls = bench.Control().Calls(OrvoBench::OrvoPath());
    QVERIFY(calls.contains("NYVEL_SetOption(MeasurementMode, DualReflectanceScan)"));
    // Ten readouts with the positioning sensor at the instrument's integration time, room for
    // 3000 positions.
    QCOMPARE(calls.filter("NYVEL_Private(3").size(), 1);
    QCOMPARE(calls.filter("NYVEL_Private(3").first(),
        "NYVEL_Private(3, 0.02 s, flags 0 1 0 1 1, count 10, raw 0, positions 3000)");
    QCOMPARE(bench.Control()
                 .Calls(OrvoBench::Control().cGlobal)
                 .filter("NYVEL_RegisterDeviceEventHandler")
                 .last(),
        "NYVEL_RegisterDeviceEventHandler(null)");
}

void tst_NyvelTestZebra::notMoved()
{
    OrvoBench bench;
    bench.Control().SetResult(OrvoBench::OrvoPath(), "NYVEL_Private:3", NYVEL_ERR_NOT_MOVED);
    Start(bench);
    QMessageBox* question = MessageBoxAnswerer::WaitForBox(10000);
    QVERIFY(question);
    QVERIFY(question->informativeText().contains("No movement of your Orvo detected. Make sure you "
                                                 "placed your Orvo on the aluminum ruler."));
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
    QVERIFY(bench.WaitFinished());
    QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), cTitle),
        cTitle + ": Fail (Instrument not moved)");
    const QString developer = OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle);
    QVERIFY2(developer.startsWith(cTitle + ": Fail (device not moved - '"), qPrintable(developer));
    QVERIFY2(developer.endsWith("' - 67 - Event: 'Orvo button pressed')"), qPrintable(developer));
}

void tst_NyvelTestZebra::sdkFailures_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("developer"); // the start of the step's developer entry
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
    QTEST(OrvoBench::Entry(bench.Harness().UserLog(), cTitle), "user");
    const QString entry = OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle);
    QVERIFY2(entry.startsWith(developer) && entry.contains(QString(" - %1").arg(code)),
        qPrintable(entry));
    QVERIFY(!bench.Harness().UserLog().contains("No movement of your Orvo detected"));
    QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
}

// An instrument that counts more positions than the buffer holds: only the buffer is judged.
void tst_NyvelTestZebra::morePositionsReportedThanHeld()
{
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    bench.Control().SetNextMeasurements(path, "Positions", { Ramp(0.5f, 0.95f, 3000) });
    bench.Control().SetKnob(path, Korvel::Sdk::Orvo::cKnobReportedPositions, 5000);
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    QVERIFY2(OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle)
                 .endsWith("(min: 0.500, max: 0.950, total distance: 0.450)"),
        qPrintable(bench.Harness().DeveloperLog()));
}

void tst_NyvelTestZebra::withoutRulerSensor()
{
    for (const QString& value : { QString("0"), QString() }) {
        OrvoBench bench;
        bench.Control().SetOption(OrvoBench::OrvoPath(), "HasZebraRulerSensor", value);
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        QVERIFY(!bench.Harness().DeveloperLog().contains("Positioning Sensor Test"));
        QVERIFY(!bench.Harness().DeveloperLog().contains(cTitle));
    }
}

void tst_NyvelTestZebra::otherEventsKeepWaiting()
{
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    bench.Control().SetHands(path, false);
    bench.Control().SetNextMeasurements(path, "Positions", { Ramp(0.1f, 0.6f, 40) });
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    QVERIFY(OrvoBench::FireAndSettle(
        path, { NYVEL_EVENT_READY_TO_SCAN, NYVEL_EVENT_ORVO_ATTACHED }, path));
    QVERIFY(bench.Control().Calls(path).filter("NYVEL_Private(3").isEmpty());
    QVERIFY(Sheet(bench));
    // The press, and at once another event: the press still counts.
    bench.Control().FireEvent(path, NYVEL_EVENT_BUTTON_PRESSED);
    bench.Control().FireEvent(path, NYVEL_EVENT_READY_TO_SCAN);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
}

// The hands press at once when the callback is installed: the press still counts.
void tst_NyvelTestZebra::earlyPressIsNotLost()
{
    for (int i = 0; i < 5; ++i) {
        OrvoBench bench;
        bench.Control().SetHandsDelay(0);
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    }
}

void tst_NyvelTestZebra::gone_data()
{
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("unplugged, with its event") << true;
    QTest::newRow("silently gone, without an event") << false;
}

void tst_NyvelTestZebra::gone()
{
    QFETCH(bool, unplugged);
    OrvoBench bench;
    const QString other
        = OrvoBench::Bus().AddInstrument(1, "1-5", OrvoBench::Bus().Root(), "1000779");
    bench.Control().SetHands(other, false);
    Start(bench, other);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    QTest::qWait(50);
    if (unplugged)
        OrvoBench::Bus().Remove(other);
    else
        bench.Control().SetResult(other, "NYVEL_GetConnectionStatus", 0, Repeat::Always);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QCOMPARE(
        OrvoBench::Entry(bench.Harness().UserLog(), cTitle), cTitle + ": Fail (Orvo disconnected)");
    QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle),
        cTitle + ": Fail (Orvo disconnected)");
    if (!unplugged)
        OrvoBench::Bus().Remove(other);
}

void tst_NyvelTestZebra::stopWhileWaiting()
{
    OrvoBench bench;
    bench.Control().SetHands(OrvoBench::OrvoPath(), false);
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    QTest::qWait(50);
    bench.Harness().Abort();
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestAbort));
    QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), cTitle), cTitle + ": Fail (Aborted)");
    QVERIFY(!MessageBoxAnswerer::WaitForBox(100));
}

QTEST_MAIN(tst_NyvelTestZebra)
#include "tst_NyvelTestZebra.moc"
