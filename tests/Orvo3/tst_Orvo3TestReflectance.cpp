/*
 * Runs the reflectance test after the open test on an instrument with scripted faults, for the
 * standard head and for the M3 instance, and checks the status, parts of both logs and the
 * recorded calls. The calls show whether the test cleans up after itself: option 32004 is set once
 * more at tear-down and precision calibration ends switched off, also when a step failed. Further
 * slots cover a refused restore and the time between spots, and one calls the judging functions
 * directly, without a run.
 */
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3/Orvo3TestReflectance.h"
#include "Orvo3TestBench.h"
#include "Support/BenchSetup.h"
#include "Tests/CheckerException.h"
#include "Utilities/System/Timing.h"

#include <QtTest>
#include <functional>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using Setup = QuillonTest::BenchSetup;
using QuillonTest::Both;
using QuillonTest::Knob;
using QuillonTest::Option;
using QuillonTest::Result;

namespace {

// Just the beginning of the checklist; the rows look for it with contains(), so the questions that
// follow it can differ by test.
const QString cChecklistStart = "Tip:\nAre the measurement head and the white tile clean?";
const QString cUsbTip = "Tip:\nPlease connect the Orvo 3 directly to a main USB port.";

} // namespace

class tst_Orvo3TestReflectance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first slot, so the titles are stored before any
    // reflectance test is created.
    void initTestCase() { Orvo3TestReflectance::StoreTitles(); }

    void scripted_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("standard"); // the head; false: the M3 instance
        QTest::addColumn<bool>("standardOnly"); // the Orvo3 without the extra heads
        QTest::addColumn<int>("status");
        // Each text is looked for on its own, anywhere in the log. The order in the list does not
        // count, and an empty list checks nothing.
        QTest::addColumn<QStringList>("user"); // lines or parts of the user log
        QTest::addColumn<QStringList>("developer");

        const Setup none = QuillonTest::NoSetup();
        const QStringList passed { "Reflectance Spot calibration: Successful",
            "Reflectance Spot measurement 10: Successful", "Illumination test: Successful",
            "Reflectance drift test: Successful", "Reflectance Scan calibration: Successful" };
        QTest::newRow("standard head") << none << true << false << 0 << passed
                                       << QStringList { "Reflectance Spot calibration: "
                                                        "Successful (WLS=",
                                              "Illumination test: Successful (minL=",
                                              "Reflectance Scan calibration: Successful (WLS=" };
        QTest::newRow("M3 head") << none << false << false << 0 << passed
                                 << QStringList { "Reflectance Spot measurement 1: Successful (" };
        // Both lists are empty because there is nothing to find; scripted() has a branch of its
        // own for this pair of flags, which checks that nothing was measured.
        QTest::newRow("M3 instance without the head")
            << none << false << true << 0 << QStringList() << QStringList();
        // Error 53 gives the user a reason and the USB tip in place of the checklist; the
        // developer line names the failed call and still carries the WLS figures.
        QTest::newRow("calibration: USB power")
            << Result("ORVO3_Calibrate", 53) << true << false << 1
            << QStringList { "Reflectance Spot calibration: Fail (USB power problem)", cUsbTip }
            << QStringList { "Reflectance Spot calibration: Fail (ORVO3_Calibrate failed (USB "
                             "power too low) - 53) (WLS=" };
        // For error 54 the user line ends right after "Fail", and the checklist with the question
        // about the mounted head takes the place of a reason.
        QTest::newRow("calibration: not on the white tile")
            << Result("ORVO3_Calibrate", 54) << true << false << 1
            << QStringList { "Reflectance Spot calibration: Fail\n", cChecklistStart,
                   "Is the right head mounted (Standard or M3)?" }
            << QStringList { "Reflectance Spot calibration: Fail (ORVO3_Calibrate failed" };
        // Here the reason stands before ": Fail" and no WLS figures follow, whereas the two
        // calibration rows above have it after. The expected texts keep these two forms apart.
        QTest::newRow("mode refused")
            << Result("ORVO3_SetOption:MeasurementMode", 10) << true << false << 1
            << QStringList { "Reflectance Spot calibration: Fail\n" }
            << QStringList { "Reflectance Spot calibration (ORVO3_SetOption failed (Invalid "
                             "argument) - 10): Fail" };
        QTest::newRow("lamp too dark")
            << Knob(Korvel::Sdk::Orvo3::cKnobLampBrightness, 0.05) << true << false << 1
            << QStringList { "Illumination test: Fail", cChecklistStart }
            << QStringList { "Illumination test: Fail (minL=" };
        // The illumination line must still be successful, which pins the failure to the drift and
        // not to the lamp.
        QTest::newRow("drift over the limit")
            << Knob(Korvel::Sdk::Orvo3::cKnobReadingNoise, 0.05) << true << false << 1
            << QStringList { "Illumination test: Successful", "Reflectance drift test: Fail" }
            << QStringList { "Reflectance drift test: Fail (" };
        QTest::newRow("scan only")
            << Option("AvailableMeasurementModes", "ReflectanceScan") << true << false << 0
            << QStringList { "Reflectance Scan calibration: Successful" } << QStringList();
        // The refusal hits setup's renewal, so the run fails with 'WL renew'. The restore must be
        // attempted all the same: scripted() counts two calls on 32004 for this row too.
        QTest::newRow("wavelength renewal refused")
            << Result("ORVO3_SetOption:32004", 10) << true << false << 1 << QStringList()
            << QStringList { "FAILED with 'WL renew'" };
        // With no steps to run, the tear-down's restore is the one call on 32004, and its refusal
        // alone is enough to fail the run.
        QTest::newRow("M3 instance without the head: restore refused")
            << Result("ORVO3_SetOption:32004", 10) << false << true << 1 << QStringList()
            << QStringList { "FAILED with 'WL reset renew'" };
        // The modes are cut down to the scan because a refused ORVO3_Calibrate would otherwise
        // stop the run at the spot calibration, before the scan's own.
        QTest::newRow("scan calibration refused")
            << Both(Option("AvailableMeasurementModes", "ReflectanceScan"),
                   Result("ORVO3_Calibrate", 10))
            << true << false << 1 << QStringList { "Reflectance Scan calibration: Fail" }
            << QStringList { "Reflectance Scan calibration (ORVO3_Calibrate failed (Invalid "
                             "argument) - 10): Fail" };
        // The refusal applies from the first trigger, so measurement 1 is the one that fails. The
        // next row lets the trigger through and refuses the readout, with the same outcome for the
        // user.
        QTest::newRow("spot trigger refused")
            << Result("ORVO3_TriggerMeasurement", 10) << true << false << 1
            << QStringList { "Reflectance Spot measurement 1: Fail", cChecklistStart }
            << QStringList { "Reflectance Spot measurement 1 (ORVO3_TriggerMeasurement failed "
                             "(Invalid argument) - 10): Fail" };
        QTest::newRow("spot readout refused")
            << Result("ORVO3_GetTriStimulus", 10) << true << false << 1
            << QStringList { "Reflectance Spot measurement 1: Fail", cChecklistStart }
            << QStringList { "Reflectance Spot measurement 1 (ORVO3_GetTriStimulus failed "
                             "(Invalid argument) - 10): Fail" };
    }

    void scripted()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, standard);
        QFETCH(bool, standardOnly);
        QFETCH(int, status);
        QFETCH(QStringList, user);
        QFETCH(QStringList, developer);

        Orvo3TestBench bench;
        // The same path goes to the setup, to Start and to the call list; a different one would
        // script or read another instrument.
        const QString path = standardOnly ? bench.StandardOnlyPath() : bench.Orvo3Path();
        setup(bench.Control(), path);
        // The open test comes first, as the reflectance test works on the instrument and the suite
        // data it leaves.
        bench.Start({ Orvo3TestBench::Make<Orvo3TestOpen>(),
                        Orvo3TestBench::Make<Orvo3TestReflectance>(standard) },
            path);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, status);
        const QString userLog = bench.Harness().UserLog();
        const QString developerLog = bench.Harness().DeveloperLog();
        // The whole log is printed when a text is missing, since the row name alone would not show
        // what was logged instead.
        for (const QString& text : user)
            QVERIFY2(userLog.contains(text), qPrintable(userLog));
        for (const QString& text : developer)
            QVERIFY2(developerLog.contains(text), qPrintable(developerLog));

        // The calls are texts with their arguments, in the order made. The precision check at the
        // end relies on that: the last call that matches must be the one setting 0.
        const QStringList calls = bench.Control().Calls(path);
        // The filter stops before the value, so it counts the renewal and the restore whatever
        // they write. Refused calls count as well.
        const int renewals = calls.filter("ORVO3_SetOption(32004").size();
        if (!standard && standardOnly) {
            // No steps: nothing measured or logged; only the tear-down's restore.
            QVERIFY(!developerLog.contains("Reflectance"));
            QCOMPARE(renewals, 1);
        } else {
            // Setup's renewal and TearDown's restore, also after a failure.
            QCOMPARE(renewals, 2);
        }
        // Limited to passed runs that reached the illumination test, because a failed run may stop
        // before the spot mode is set and a scan-only run has no need of it.
        if (status == 0 && developerLog.contains("Illumination test"))
            QVERIFY(calls.contains(QString("ORVO3_SetOption(MeasurementMode, %1)")
                                       .arg(standard ? "ReflectanceSpot" : "ReflectanceM3Spot")));
        // The calibration guard leaves no precision calibration and no callback behind.
        if (calls.contains("ORVO3_SetOption(PrecisionCalibration, 1)"))
            QCOMPARE(calls.filter("PrecisionCalibration").last(),
                "ORVO3_SetOption(PrecisionCalibration, 0)");
    }

    // Restoring 32004 fails after a passed test: the run fails with the tear-down's reason.
    void restoreRefusedFailsTheRun()
    {
        Orvo3TestBench bench;
        // The refusal strikes once and after one call has gone through: setup's renewal succeeds
        // and the restore, the second call on 32004, is refused.
        bench.Control().SetResult(bench.Orvo3Path(), "ORVO3_SetOption:32004", 10, Repeat::Once, 1);
        bench.Start({ Orvo3TestBench::Make<Orvo3TestOpen>(),
            Orvo3TestBench::Make<Orvo3TestReflectance>(true) });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY2(log.contains("FAILED with 'WL reset renew'"), qPrintable(log));
        // The scan calibration has passed, so the failure comes from the tear-down and not from a
        // measurement.
        QVERIFY2(log.contains("Reflectance Scan calibration: Successful"), qPrintable(log));
        QCOMPARE(
            bench.Control().Calls(bench.Orvo3Path()).filter("ORVO3_SetOption(32004").size(), 2);
    }

    // The spots follow each other at least three seconds apart.
    void spotsAreSpaced()
    {
        Orvo3TestBench bench;
        // Taken before Start, so the time includes opening and calibrating as well as the spots.
        const auto start = Korvel::Utilities::Time::Timing::NowMicroseconds();
        bench.Start({ Orvo3TestBench::Make<Orvo3TestOpen>(),
            Orvo3TestBench::Make<Orvo3TestReflectance>(true) });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        // Ten spots at 3000 ms each give a floor of 30000 ms. The waiting is real, so this slot
        // takes at least half a minute.
        QVERIFY(Korvel::Utilities::Time::Timing::MillisecondsSince(start) >= 10 * 3000);
    }

    void judgements()
    {
        Orvo3TestBench bench;
        Orvo3TestBench::Selected suite(&bench, bench.Orvo3Path(), {});
        Orvo3TestReflectance test(&suite, true);
        // No measurements: the drift cannot be judged and fails.
        QVERIFY(!test.CheckDrift({}, 0.1));
        QString user;
        QString developer;
        // Returns the outcome of the latest check, so it has to be read before another check
        // replaces it.
        test.GetLastTestResult(user, developer);
        QCOMPARE(developer, "  Reflectance drift test: Fail (no measurements)\n");
        const Orvo3TestReflectance::SpotList spots { { 30.0f, 1.0f, 2.0f }, { 32.0f, 3.0f, 2.0f } };
        // The mean is taken per component: (30 + 32) / 2 = 31, (1 + 3) / 2 = 2 and (2 + 2) / 2 =
        // 2. These values are exact in binary, so they can be compared without a tolerance.
        QCOMPARE(Orvo3TestReflectance::MeanSpec(spots), std::vector<double>({ 31.0, 2.0, 2.0 }));
        // The delta is the Euclidean distance: sqrt(3 * 3 + 4 * 4 + 0) = 5.
        QCOMPARE(Orvo3TestReflectance::CalculateDelta(
                     std::vector<double> { 0, 0, 0 }, std::vector<float> { 3, 4, 0 }),
            5.0);
        // Exactly 30: too dark.
        QVERIFY(!test.CheckLamp({ { 30.0f, 0.0f, 0.0f } }));
        // The other two components are 0 in both calls, so the first one decides, and it has to be
        // above 30.
        QVERIFY(test.CheckLamp({ { 30.5f, 0.0f, 0.0f } }));
        // Without measurements the lamp check throws, unlike the drift check, which returns false
        // and records a reason.
        QVERIFY_THROWS_EXCEPTION(CheckerException, test.CheckLamp({}));
    }
};

QTEST_MAIN(tst_Orvo3TestReflectance)
#include "tst_Orvo3TestReflectance.moc"
