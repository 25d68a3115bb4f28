#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"
#include "Tests/TestExitStatus.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtTest>

namespace QuillonTest {

// The positioning test's rows and checks that both handheld families share. Rig names the
// family's Bench and Dialog, Path(), its SDK's prefix (Sdk), how the positioning test starts
// (Start), how another instrument is plugged in (AddInstrument) and a serial number for it
// (GoneSerial), the instrument's disconnection text (Disconnected), the tip of a scan that
// missed the distance (MoveTip), the start of a healthy scan's user entry (HealthyUser) and
// the stand-in's knob for the number of positions it reports (cReportedPositions).
template <class Rig> class HandheldPositioningChecks
{
public:
    using Bench = typename Rig::Bench;
    using Dialog = typename Rig::Dialog;
    using Positions = QVector<float>;

    static constexpr const char* cTitle = "Scan with positioning sensors";

    static Dialog* Sheet(QWidget& window) { return VisibleSheet<Dialog>(window); }

    // Evenly from the first to the last value, count positions.
    static Positions Ramp(float first, float last, int count)
    {
        Positions positions;
        for (int i = 0; i < count; ++i)
            positions << first + (last - first) * float(i) / float(count - 1);
        return positions;
    }

    static QString Sdk(const char* call) { return QLatin1String(Rig::Sdk) + QLatin1String(call); }

    // The columns and the row of both families; a family adds its own after them.
    static void JudgesTheDistanceData()
    {
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        const QString fail = QString(cTitle) + ": Fail";
        QTest::newRow("10 positions") << Ramp(0.1f, 0.5f, 10) << fail + "Instrument moved too fast"
                                      << fail + "Instrument moved too fast";
    }

    // The scan brings the row's positions: the verdict and both entries; a failure offers the
    // repeat, which is declined, and one of eleven positions or more tells how to move.
    static void JudgesTheDistance()
    {
        QFETCH(Positions, positions);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        Bench bench;
        bench.Control().SetNextMeasurements(Rig::Path(), "Positions", { positions });
        Rig::Start(bench, Rig::Path());
        const bool passed = user.contains("Successful");
        if (!passed)
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), cTitle), user);
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), cTitle), developer);
        if (!passed && positions.size() > 10)
            QVERIFY(bench.Harness().UserLog().contains(Rig::MoveTip));
        QTRY_VERIFY(bench.template findChildren<Dialog*>().isEmpty());
    }

    // The bench's hands scan: the test passes, and the family checks the scan's calls.
    static void HealthyScan()
    {
        Bench bench;
        Rig::Start(bench, Rig::Path());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        QVERIFY2(bench.Entry(bench.Harness().UserLog(), cTitle)
                     .startsWith(QString(cTitle) + ": Successful " + Rig::HealthyUser),
            qPrintable(bench.Harness().UserLog()));
        Rig::CheckScanCalls(bench.Control().Calls(Rig::Path()));
        QCOMPARE(bench.Control()
                     .Calls(Bench::Control().cGlobal)
                     .filter(Sdk("RegisterDeviceEventHandler"))
                     .last(),
            Sdk("RegisterDeviceEventHandler(null)"));
    }

    // An instrument that counts more positions than the buffer holds: only the buffer is
    // judged, as the developer entry shows.
    static void MorePositionsReportedThanHeld(
        const Positions& positions, int reported, const QString& developer)
    {
        Bench bench;
        bench.Control().SetNextMeasurements(Rig::Path(), "Positions", { positions });
        bench.Control().SetKnob(Rig::Path(), Rig::cReportedPositions, reported);
        Rig::Start(bench, Rig::Path());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), cTitle),
            QString(cTitle) + ": Successful " + developer);
    }

    // Without the ruler sensor, or without the option, there is nothing to test.
    static void WithoutRulerSensor()
    {
        for (const QString& value : { QString("0"), QString() }) {
            Bench bench;
            bench.Control().SetOption(Rig::Path(), "HasZebraRulerSensor", value);
            Rig::Start(bench, Rig::Path());
            QVERIFY(bench.WaitFinished());
            QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
            QVERIFY(!bench.Harness().DeveloperLog().contains("Positioning Sensor Test"));
            QVERIFY(!bench.Harness().DeveloperLog().contains(cTitle));
        }
    }

    // The hands press at once when the callback is installed: the press still counts.
    static void EarlyPressIsNotLost()
    {
        for (int i = 0; i < 5; ++i) {
            Bench bench;
            bench.Control().SetHandsDelay(0);
            Rig::Start(bench, Rig::Path());
            QVERIFY(bench.WaitFinished());
            QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        }
    }

    static void GoneData()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("unplugged, with its event") << true;
        QTest::newRow("silently gone, without an event") << false;
    }

    // The instrument goes while the test waits for its button: the disconnection texts.
    static void Gone()
    {
        QFETCH(bool, unplugged);
        Bench bench;
        const QString other = Rig::AddInstrument("1-5", Rig::GoneSerial(unplugged));
        bench.Control().SetHands(other, false);
        Rig::Start(bench, other);
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
        QTest::qWait(50);
        if (unplugged)
            Bench::Bus().Remove(other);
        else
            bench.Control().SetResult(
                other, Sdk("GetConnectionStatus"), 0, Korvel::Sdk::Bench::Repeat::Always);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString entry = QString("%1: Fail (%2)").arg(cTitle, Rig::Disconnected);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), cTitle), entry);
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), cTitle), entry);
        if (!unplugged)
            Bench::Bus().Remove(other);
    }

    // A stop while the test waits for the button: ABORT, no scan and no repeat question.
    static void StopWhileWaiting()
    {
        Bench bench;
        bench.Control().SetHands(Rig::Path(), false);
        Rig::Start(bench, Rig::Path());
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
        QTest::qWait(50);
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestAbort));
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), cTitle),
            QString(cTitle) + ": Fail (Aborted)");
        QVERIFY(bench.Control().Calls(Rig::Path()).filter(Sdk("Private(3")).isEmpty());
        QVERIFY(!MessageBoxAnswerer::WaitForBox(100));
    }
};

} // namespace QuillonTest
