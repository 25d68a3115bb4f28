/*
 * Runs the ambient light test in its two halves, calibration (constructed with true) and then
 * measurement (false), and checks verdicts, tips and logs. Most tests set a knob, a result code or
 * a reading on the bench's control first, then start both halves and wait for the end. When a
 * measurement fails after a good calibration, a message box offers a repeat, and the test has to
 * answer it before waiting. The step and repeat rules are checked on a test object directly,
 * without a run.
 */
#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3TestAmbient.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/TestExitStatus.h"

#include <QTest>

#include <limits>

using QuillonTest::MessageBoxAnswerer;
using Xyz = QVector<float>;

namespace {

// Queues calibration before measurement, on an Orvo3 made to look already opened. Make copies the
// state into each factory, so the local may go out of scope before the factories are called.
void Start(Orvo3TestBench& bench, bool ambient = true)
{
    OpenedOrvo3 opened;
    opened.ambient = ambient;
    bench.Start({ opened.Make<Orvo3TestAmbient>(true), opened.Make<Orvo3TestAmbient>(false) });
}

} // namespace

// The ambient light test's calibration and measurement on the stand-in's ambient head.
class tst_Orvo3TestAmbient : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed test as well, so a box left open cannot take the click meant for the
    // next one.
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    // An empty text leaves the bench's own value in place. A step exists only if the suite records
    // the head, option 32060 is 1 and the mode is listed; one missing condition gives 0 steps. The
    // mode's name is compared with its case.
    void steps_data()
    {
        QTest::addColumn<bool>("ambient");
        QTest::addColumn<QString>("option32060");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<int>("steps");
        QTest::newRow("with the head") << true << QString() << QString() << 1;
        QTest::newRow("head skipped") << false << QString() << QString() << 0;
        QTest::newRow("option 32060 not 1") << true << "0" << QString() << 0;
        QTest::newRow("mode not listed")
            << true << QString() << "ReflectanceSpot;EmissionSpot" << 0;
        QTest::newRow("mode in other case")
            << true << QString() << "ReflectanceSpot;ambientlightspot" << 0;
    }
    void steps()
    {
        QFETCH(bool, ambient);
        QFETCH(QString, option32060);
        QFETCH(QString, modes);
        QFETCH(int, steps);
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        if (!option32060.isEmpty())
            bench.Control().SetOption(path, "32060", option32060);
        if (!modes.isEmpty())
            bench.Control().SetOption(path, "AvailableMeasurementModes", modes);
        // Selected with an empty list, since nothing is to run: the loop below builds the tests
        // and counts their steps by hand.
        Orvo3TestBench::Selected suite(&bench, path, {});
        suite.SetDeviceAmbient(ambient);
        // Both halves must obey the same conditions, or a calibration could be left without its
        // measurement.
        for (const bool calibrate : { true, false }) {
            Orvo3TestAmbient test(&suite, calibrate);
            test.CreateTests();
            QCOMPARE(test.NumberOfSteps(), steps);
        }
    }

    // The levels agree with a sum of squares: 1, 2, 0 gives 1 + 4 + 0 = 5, which just passes the
    // limit of 5.00, and 1, 1, 1 gives 3 and fails. A plain sum would be 3 for both rows. The
    // values of X, Y and Z are expected in the developer's log.
    void level_data()
    {
        QTest::addColumn<Xyz>("xyz");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::newRow("at the limit") << Xyz { 1, 2, 0 } << "  Ambient test: Successful\n"
                                      << "  Ambient test: Successful (X=1.000 Y=2.000 Z=0.000)\n";
        // The too-low line stands between the title and the verdict.
        QTest::newRow("too dark") << Xyz { 1, 1, 1 }
                                  << "  Ambient testLevel of measurement too low (is: 3.00, limit: "
                                     "5.00)\n  : Fail"
                                  << "  Ambient testLevel of measurement too low (is: 3.00, limit: "
                                     "5.00)\n  : Fail (X=1.000 Y=1.000 Z=1.000)\n";
        // Every ordered comparison with NaN is false, so a check that only asks whether the level
        // is below the limit would let this reading pass. The row holds the test to failing it.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("broken measurement")
            << Xyz { nan, 1, 1 }
            << "  Ambient testLevel of measurement too low (is: nan, limit: 5.00)\n  : Fail"
            << "  Ambient testLevel of measurement too low (is: nan, limit: 5.00)\n"
               "  : Fail (X=nan Y=1.000 Z=1.000)\n";
    }
    void level()
    {
        QFETCH(Xyz, xyz);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        // Set before the start, so the reading is waiting when the measurement asks for it. One is
        // enough, because a failing row declines the repeat.
        bench.Control().SetNextMeasurements(path, "TriStimulus", { xyz });
        Start(bench);
        const bool passed = developer.contains("Successful");
        // Only a failing row brings up the box; No ends the run with the failure standing.
        if (!passed)
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
        QVERIFY2(bench.Harness().UserLog().contains(user), qPrintable(bench.Harness().UserLog()));
        QVERIFY2(bench.Harness().DeveloperLog().contains(developer),
            qPrintable(bench.Harness().DeveloperLog()));
        // Expected in the failing rows too, so this call says nothing about the measurement's
        // verdict.
        QVERIFY(bench.Control().Calls(path).contains(
            "ORVO3_SetOption(IndicatorLedKey, IndicatorLedSucceeded)"));
    }

    // With no reading prescribed, the numbers come from the simulated head. The pattern therefore
    // accepts any signed decimal as WLS, and the X value is left open.
    void healthyRun()
    {
        Orvo3TestBench bench;
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY2(QRegularExpression("  Ambient calibration: Successful \\(WLS=-?[0-9.]+\\)\n")
                     .match(log)
                     .hasMatch(),
            qPrintable(log));
        QVERIFY(log.contains("  Ambient test: Successful (X="));
    }

    // Here the low level comes from the simulated light itself instead of a prescribed reading, so
    // the text is compared only up to the number.
    void darkRoom()
    {
        Orvo3TestBench bench;
        bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), "AmbientLux", 0.05);
        Start(bench);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QVERIFY(bench.Harness().DeveloperLog().contains("Level of measurement too low (is: "));
    }

    // Code 53 has a user text and a tip of its own. Code 13 has no user text, so the verdict
    // carries no reason and the general tip appears. A refused setting ends the same way, although
    // the calibration call itself was not the one set to fail.
    void calibrationFails_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<std::uint32_t>("code");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("tip");
        QTest::newRow("usb power")
            << "ORVO3_Calibrate" << 53u << "  Ambient calibration: Fail (USB power problem)"
            << "Please connect the Orvo 3 directly to a main USB port.";
        QTest::newRow("no user text") << "ORVO3_Calibrate" << 13u << "  Ambient calibration: Fail\n"
                                      << "Are the measurement head and the white tile clean?";
        QTest::newRow("setting refused")
            << "ORVO3_SetOption:Colorimetric.Observer" << 10u << "  Ambient calibration: Fail\n"
            << "Are the measurement head and the white tile clean?";
    }
    void calibrationFails()
    {
        QFETCH(QString, call);
        QFETCH(std::uint32_t, code);
        QFETCH(QString, user);
        QFETCH(QString, tip);
        Orvo3TestBench bench;
        bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), call, code);
        Start(bench);
        // Not calibrated: no time left to offer a repeat.
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString log = bench.Harness().UserLog();
        QVERIFY2(log.contains(user), qPrintable(log));
        QVERIFY2(log.contains("Tip:\n" + tip), qPrintable(log));
        // A failed calibration must not be followed by a verdict on the measurement.
        QVERIFY(!log.contains("Ambient test:"));
    }

    // Code 23 names the missing head as the cause at either call; the other codes lead to the
    // general tip. Each tip ends in a line break, so the comparison covers its whole line.
    void measurementFails_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<std::uint32_t>("code");
        QTest::addColumn<QString>("tip");
        const QString head = "Ambient light measuring head not detected\n";
        const QString checklist = "Are the measurement head and the white tile clean?\n";
        QTest::newRow("head missing at the trigger") << "ORVO3_TriggerMeasurement" << 23u << head;
        QTest::newRow("trigger refused") << "ORVO3_TriggerMeasurement" << 52u << checklist;
        QTest::newRow("head missing at the readout") << "ORVO3_GetTriStimulus" << 23u << head;
        QTest::newRow("readout refused") << "ORVO3_GetTriStimulus" << 14u << checklist;
    }
    void measurementFails()
    {
        QFETCH(QString, call);
        QFETCH(std::uint32_t, code);
        QFETCH(QString, tip);
        Orvo3TestBench bench;
        bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), call, code);
        Start(bench);
        // The calibration went through, so a repeat is offered here and has to be declined.
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString log = bench.Harness().UserLog();
        QVERIFY2(log.contains("  Ambient test: Fail\n\n\nTip:\n" + tip), qPrintable(log));
        const QString developer = bench.Harness().DeveloperLog();
        // The SDK's error comes before the verdict.
        const int start = developer.indexOf("  Ambient test (");
        // Cuts out the one line of the verdict without its line break. For code 23 at the trigger
        // it begins "  Ambient test (ORVO3_TriggerMeasurement failed (" and ends " - 23): Fail";
        // the wording in between is left open.
        const QString entry = developer.mid(start, developer.indexOf('\n', start) - start);
        QVERIFY2(start >= 0 && entry.startsWith("  Ambient test (" + call + " failed (")
                && entry.endsWith(QString(" - %1): Fail").arg(code)),
            qPrintable(developer));
        // Without a reading there are no values to log.
        QVERIFY(!developer.contains("(X="));
    }

    // A repeat needs more than 120 seconds of calibration left: 120 refuses it and 121 allows it.
    // A text that is no number refuses it as well.
    void repeat_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("120 seconds") << "120" << false;
        QTest::newRow("121 seconds") << "121" << true;
        QTest::newRow("no number") << "soon" << false;
    }
    void repeat()
    {
        QFETCH(QString, left);
        QFETCH(bool, allowed);
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        bench.Control().SetOption(path, "TimeUntilCalibrationExpire", left);
        Orvo3TestBench::Selected suite(&bench, path, {});
        // No run is started, so the device is opened by hand for the option to be read from an
        // open Orvo3. It is closed below because all rows share the same instrument.
        ORVO3_OpenDevice(suite.Dev());
        Orvo3TestAmbient test(&suite, false);
        QCOMPARE(test.AllowsRetry(), allowed);
        ORVO3_CloseDevice(suite.Dev());
    }
};

// The message boxes need a full widget application, which this main provides.
QTEST_MAIN(tst_Orvo3TestAmbient)
#include "tst_Orvo3TestAmbient.moc"
