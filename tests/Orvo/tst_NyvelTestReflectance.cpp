/*
 * Tests NyvelTestReflectance on the simulated bench in two ways. Most tests run it whole behind
 * NyvelTestOpen: they script the instrument, call Start(), wait for the end, then judge the
 * status, the step lines of the logs and the recorded SDK calls. The lamp and drift tests instead
 * hand made-up spots to one check through RunCheck(), which opens the device itself. Scripted
 * answers go in before Start(), except where a test has to interfere with a running calibration;
 * such a test first waits for the progress dialog as the sign that it is under way.
 */
#include "Gui/ProgressDialog.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/NyvelTestReflectance.h"
#include "OrvoBench.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using Korvel::Utilities::Time::Timing;
using Spots = NyvelTestReflectance::SpotList;
// Needed for the lists of spots to be columns of the lamp and drift tables.
Q_DECLARE_METATYPE(Spots)

namespace {

// The opening stands first in the list because the reflectance test works on an open device.
void Start(OrvoBench& bench, const QString& path = OrvoBench::OrvoPath())
{
    bench.Start(
        { OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestReflectance>() }, path);
}

// The developer log carries the measured values and error numbers; tests that care about the
// user's wording read the user log directly.
QString Log(OrvoBench& bench)
{
    return bench.Harness().DeveloperLog();
}

// The step line that begins with the title, as far as its end.
QString Line(const QString& log, const QString& title)
{
    // The two spaces tie the title to the start of a step line: "Reflectance Spot calibration" is
    // not found inside "Dual Reflectance Spot calibration". The end of the title is open, so
    // "measurement 1" also finds "measurement 10".
    const int start = log.indexOf("  " + title);
    if (start < 0)
        return QString();
    // Leaves out the two spaces and the line break: with start 10 and the break at 40 it takes 28
    // characters, 12 to 39.
    return log.mid(start + 2, log.indexOf('\n', start) - start - 2);
}

// All spots are the same, so the smallest and the mean lightness both equal the argument and the
// drift is 0. The first value of a spot is its L*.
Spots Bright(float lightness = 95.0f)
{
    return Spots(NyvelTestReflectance::NumberOfSpots, { lightness, -0.5f, 2.0f });
}

// The bench takes measurements as float vectors, so each spot is copied into one, in the same
// order.
QList<QVector<float>> AsMeasurements(const Spots& spots)
{
    QList<QVector<float>> values;
    for (const auto& spot : spots)
        values.append(QVector<float>(spot.cbegin(), spot.cend()));
    return values;
}

// The developer text is stored trimmed, so that tests can compare it whole or by its end.
struct Verdict
{
    bool passed;
    QString developer;
};

// Runs one check of an open test on the GUI thread; the checks need no dialog.
template <typename Check> Verdict RunCheck(OrvoBench& bench, Check check)
{
    // The suite is declared before the test because the test keeps working with it and must be
    // destroyed first.
    OrvoBench::Selected suite(&bench, OrvoBench::OrvoPath(), {});
    // No NyvelTestOpen runs here, so the device is opened by hand, and closed by hand below once
    // the result has been read.
    NYVEL_OpenDevice(suite.Dev());
    NyvelTestReflectance test(&suite);
    // The check is wrapped as a step so that its result and texts take the same way as in a real
    // run. Capturing by reference is fine because the step is executed before this function
    // returns.
    test.AddStep([&] { return check(test); });
    test.ExecuteStep(0);
    // GetLastTestResult fills both texts; the one for the user is dropped.
    QString user;
    Verdict verdict;
    verdict.passed = test.GetLastTestResult(user, verdict.developer);
    verdict.developer = verdict.developer.trimmed();
    NYVEL_CloseDevice(suite.Dev());
    return verdict;
}

// Hidden dialogs are counted too, so 0 means that they are gone, not merely closed. Only children
// of the window are found, at any depth.
int ProgressDialogs(QWidget& window)
{
    return window.findChildren<ProgressDialog*>().size();
}

} // namespace

// Each slot with a _data partner runs once per row, and each run builds its own bench.
class tst_NyvelTestReflectance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each run, failed ones included, so a box left open cannot disturb
    // the next row or test.
    void cleanup() { QuillonTest::MessageBoxAnswerer::CloseAll(); }

    void healthyInstrumentPasses();
    void modesGiveTheSteps_data();
    void modesGiveTheSteps();
    void lamp_data();
    void lamp();
    void drift_data();
    void drift();
    void failedSpotCalibration_data();
    void failedSpotCalibration();
    void sdkFailureFailsTheStep_data();
    void sdkFailureFailsTheStep();
    void calibrationReport_data();
    void calibrationReport();
    void refusedWavelengthReset();
    void dimTileFailsTheRun();
    void lampRestoreShowsProgress();
    void unplugDuringLampRestore();
    void secondRestoreInOneCalibration();
    void refusedModeRestoreFails();
    void refusedWavelengthRenewal();
};

void tst_NyvelTestReflectance::healthyInstrumentPasses()
{
    OrvoBench bench;
    // Taken before the start so that the whole run is measured. Ten waits of 3000 ms give the
    // lower bound of 30000 ms used below; with only nine, the waiting alone would come to 27000
    // ms.
    const auto start = Timing::NowMicroseconds();
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString log = Log(bench);
    QVERIFY2(Line(log, "Reflectance Spot calibration: Successful (slope=").contains(", WLS="),
        qPrintable(log));
    // This text appears only when a lamp restore was reported, which the healthy instrument has
    // not been scripted to do.
    QVERIFY(!log.contains("Restored standard lamp conditions"));
    QVERIFY(Line(log, "Reflectance Spot measurement 10: Successful (").endsWith(")"));
    QVERIFY(Line(log, "Lamp test: Successful (minL=").contains(" LOT="));
    QVERIFY(!Line(log, "Reflectance drift test: Successful (").isEmpty());
    QVERIFY(!Line(log, "Reflectance Scan calibration: Successful").isEmpty());
    QVERIFY(!Line(log, "Dual Reflectance Spot test: Successful").isEmpty());
    QVERIFY(Line(log, "Dual Reflectance Scan calibration: Successful").contains("(WLS="));
    // Ten spots three seconds apart after the calibration.
    QVERIFY(Timing::MillisecondsSince(start) >= 30000);
    const QStringList calls = bench.Control().Calls(OrvoBench::OrvoPath());
    // The filter leaves out the value, so it collects each setting of option 32004 in call order:
    // the run must begin with -1 and its tear-down must end with 1.
    QCOMPARE(calls.filter("NYVEL_SetOption(32004").first(), "NYVEL_SetOption(32004, -1)");
    QCOMPARE(calls.filter("NYVEL_SetOption(32004").last(), "NYVEL_SetOption(32004, 1)");
    QCOMPARE(calls.filter("PrecisionCalibration").count(), 6);
    // The report left the instrument in the mode the step had set.
    QCOMPARE(calls.filter("NYVEL_SetOption(MeasurementMode").last(),
        "NYVEL_SetOption(MeasurementMode, DualReflectanceScan)");
    // Without a lamp restore no dialog may be left behind.
    QCOMPARE(ProgressDialogs(bench), 0);
}

void tst_NyvelTestReflectance::modesGiveTheSteps_data()
{
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("absent");
    // The dual spot mode alone brings in the plain spot calibration and the lamp test as well, but
    // no scan step.
    QTest::newRow("dual spot finds the spot steps")
        << "DualReflectanceSpot"
        << QStringList { "Reflectance Spot calibration", "Lamp test",
               "Dual Reflectance Spot calibration", "Dual Reflectance Spot test" }
        << QStringList { "Reflectance Scan calibration", "Dual Reflectance Scan calibration" };
    // With no reflectance mode on offer there is nothing to do, and that counts as passed, not as
    // failed.
    QTest::newRow("emission only")
        << "EmissionSpot" << QStringList() << QStringList { "Reflectance", "Lamp test" };
}

void tst_NyvelTestReflectance::modesGiveTheSteps()
{
    QFETCH(QString, modes);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, absent);
    OrvoBench bench;
    // Set before the start, because the modes the instrument offers decide which steps there are.
    bench.Control().SetOption(OrvoBench::OrvoPath(), "AvailableMeasurementModes", modes);
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString log = Log(bench);
    for (const QString& title : titles)
        QVERIFY2(log.contains("  " + title + ": Successful"), qPrintable(title));
    // A title is absent when no step line begins with it, so "Reflectance" rules out the spot,
    // scan and drift steps at once.
    for (const QString& title : absent)
        QVERIFY2(!log.contains("  " + title), qPrintable(title));
    // The tear-down renews the wavelength setting also without steps.
    const QStringList calls = bench.Control().Calls(OrvoBench::OrvoPath());
    QCOMPARE(calls.filter("NYVEL_SetOption(32004").last(), "NYVEL_SetOption(32004, 1)");
}

void tst_NyvelTestReflectance::lamp_data()
{
    QTest::addColumn<Spots>("spots");
    QTest::addColumn<QString>("mit");
    QTest::addColumn<QString>("cit");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<bool>("passed");

    // One spot of 30 among spots of 95 must fail the check: the smallest L* decides, not the mean,
    // and 30 itself is already too dark. The ticks, 900 against 1000, are well inside the limit,
    // so only the lightness can cause the failure.
    Spots darkOne = Bright();
    darkOne[7][0] = 30.0f;
    QTest::newRow("smallest L* exactly 30") << darkOne << "900"
                                            << "1000"
                                            << "0" << false;
    QTest::newRow("dim tile") << Bright(29.0f) << "900"
                              << "1000"
                              << "0" << false;
    // A new lamp may integrate 1.2 times its current ticks.
    QTest::newRow("new lamp at the limit") << Bright() << "1200"
                                           << "1000"
                                           << "0" << true;
    QTest::newRow("new lamp over the limit") << Bright() << "1201"
                                             << "1000"
                                             << "0" << false;
    // After 100 hours about twice as long, and no more after that.
    QTest::newRow("100 hours") << Bright() << "2000"
                               << "1000"
                               << "360000" << true;
    QTest::newRow("100 hours over") << Bright() << "2001"
                                    << "1000"
                                    << "360000" << false;
    // 900000 seconds are 250 hours, and the limit is still 2000, the same as at 100 hours.
    QTest::newRow("old lamp") << Bright() << "2000"
                              << "1000"
                              << "900000" << true;
    QTest::newRow("old lamp over") << Bright() << "2001"
                                   << "1000"
                                   << "900000" << false;
    // Texts that are empty or not numbers must not fail the lamp; with bright spots the check then
    // passes.
    QTest::newRow("no texts") << Bright() << ""
                              << ""
                              << "" << true;
    QTest::newRow("not numbers") << Bright() << "x"
                                 << "1000"
                                 << "y" << true;
}

void tst_NyvelTestReflectance::lamp()
{
    QFETCH(Spots, spots);
    QFETCH(QString, mit);
    QFETCH(QString, cit);
    QFETCH(QString, lot);
    QFETCH(bool, passed);
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    // The three texts are read back from the instrument by the check, so they are scripted as
    // options, while the spots are passed in directly and nothing is measured.
    bench.Control().SetOption(path, "30002", mit);
    bench.Control().SetOption(path, "3014", cit);
    bench.Control().SetOption(path, "10004", lot);
    const Verdict verdict
        = RunCheck(bench, [&spots](NyvelTestReflectance& test) { return test.CheckLamp(spots); });
    QCOMPARE(verdict.passed, passed);
    // Works out the smallest L* independently of the check: the first row gives "minL=30.000". The
    // space after the number in the pattern makes sure that no further digits follow.
    float minL = spots[0][0];
    for (const auto& spot : spots)
        minL = std::min(minL, spot[0]);
    QVERIFY2(verdict.developer.startsWith(QString("Lamp test: %1 (minL=%2 ")
                                              .arg(passed ? "Successful" : "Fail")
                                              .arg(minL, 0, 'f', 3)),
        qPrintable(verdict.developer));
    // The texts must come back unchanged even if they are no numbers; three empty ones give "MIT=
    // CIT= LOT=)".
    QVERIFY(verdict.developer.endsWith(QString(" MIT=%1 CIT=%2 LOT=%3)").arg(mit, cit, lot)));
}

void tst_NyvelTestReflectance::drift_data()
{
    QTest::addColumn<Spots>("spots");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("developer");
    // The mean L* is 50, and each spot lies 0.125 from it, so the mean distance is 0.125. These
    // values are exact in binary, which lets the rows test the limit itself without rounding.
    const Spots pair = { { 50.125f, 0.0f, 0.0f }, { 49.875f, 0.0f, 0.0f } };
    // A single spot is its own mean, so the distance is 0.
    QTest::newRow("one spot") << Spots { { 95.0f, 1.0f, 2.0f } } << 0.1
                              << "Reflectance drift test: Successful (0.000)";
    // A drift equal to the limit fails; the next row raises the limit to 0.1251 and passes with
    // the same printed value.
    QTest::newRow("mean distance at the limit")
        << pair << 0.125 << "Reflectance drift test: Fail (0.125)";
    QTest::newRow("mean distance below the limit")
        << pair << 0.1251 << "Reflectance drift test: Successful (0.125)";
    QTest::newRow("over the test's limit") << pair << 0.1 << "Reflectance drift test: Fail (0.125)";
    // A mean over no spots is not a number. Comparing that with a limit is never true, so the
    // expected outcome is a failure, not a pass by default.
    QTest::newRow("no spots") << Spots() << 0.1 << "Reflectance drift test: Fail (nan)";
}

void tst_NyvelTestReflectance::drift()
{
    QFETCH(Spots, spots);
    QFETCH(double, limit);
    QFETCH(QString, developer);
    OrvoBench bench;
    const Verdict verdict = RunCheck(bench,
        [&spots, limit](NyvelTestReflectance& test) { return test.CheckDrift(spots, limit); });
    // The whole text is compared, which covers the outcome too, so verdict.passed needs no check
    // of its own.
    QCOMPARE(verdict.developer, developer);
}

void tst_NyvelTestReflectance::failedSpotCalibration_data()
{
    // The three codes differ in what the user sees: 53 and 12 add a reason to the line, 13 adds
    // none.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("userDetail");
    QTest::addColumn<QString>("tip");
    QTest::newRow("USB power") << 53 << " (USB power problem)"
                               << "Please connect the Orvo directly to a main USB port.";
    QTest::newRow("disconnected") << 12 << " (Instrument disconnected)"
                                  << "Are the measurement head and the white tile clean?";
    QTest::newRow("not calibrated") << 13 << ""
                                    << "Remove unused PCMCIA cards.";
}

void tst_NyvelTestReflectance::failedSpotCalibration()
{
    QFETCH(int, code);
    QFETCH(QString, userDetail);
    QFETCH(QString, tip);
    OrvoBench bench;
    bench.Control().SetResult(OrvoBench::OrvoPath(), "NYVEL_Calibrate", std::uint32_t(code));
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    const QString user = bench.Harness().UserLog();
    // An exact comparison: the error number must not appear in the user's line. The developer's
    // line below has to end its reason with it, as in " - 53)".
    QCOMPARE(Line(user, "Reflectance Spot calibration"),
        "Reflectance Spot calibration: Fail" + userDetail);
    QVERIFY2(user.contains(tip), qPrintable(user));
    QVERIFY(Line(Log(bench), "Reflectance Spot calibration")
                .startsWith(QString("Reflectance Spot calibration: Fail (")));
    QVERIFY(Line(Log(bench), "Reflectance Spot calibration").contains(QString(" - %1)").arg(code)));
    // Measuring on a failed calibration would be pointless, so the run must stop before the first
    // spot.
    QVERIFY(!Log(bench).contains("Reflectance Spot measurement 1"));
}

void tst_NyvelTestReflectance::sdkFailureFailsTheStep_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    // Picks the step that fails by counting calls of the same kind: with 3 passing triggers, the
    // fourth measurement is refused.
    QTest::addColumn<int>("passing"); // calls that succeed before the failing one
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("next"); // the step that must not run
    const QString spot = "Reflectance Spot calibration";
    // The part after the colon narrows the refusal to one option, so other NYVEL_SetOption calls
    // still succeed.
    QTest::newRow("spot mode refused")
        << "NYVEL_SetOption:MeasurementMode" << 10 << 0 << spot << "Reflectance Spot measurement 1";
    QTest::newRow("spot illumination refused") << "NYVEL_SetOption:Colorimetric.Illumination" << 10
                                               << 0 << spot << "Reflectance Spot measurement 1";
    QTest::newRow("spot observer refused") << "NYVEL_SetOption:Colorimetric.Observer" << 10 << 0
                                           << spot << "Reflectance Spot measurement 1";
    QTest::newRow("spot colour space refused") << "NYVEL_SetOption:ColorSpaceDescription.Type" << 10
                                               << 0 << spot << "Reflectance Spot measurement 1";
    QTest::newRow("spot trigger refused")
        << "NYVEL_TriggerMeasurement" << 52 << 3 << "Reflectance Spot measurement 4"
        << "Reflectance Spot measurement 5";
    QTest::newRow("spot readout refused")
        << "NYVEL_GetTriStimulus" << 14 << 0 << "Reflectance Spot measurement 1"
        << "Reflectance Spot measurement 2";
    // The run calibrates for spot, scan, dual spot and dual scan in this order, so 1, 2 or 3
    // passing calls move the failure to the second, third or fourth calibration.
    QTest::newRow("scan calibration failed")
        << "NYVEL_Calibrate" << 13 << 1 << "Reflectance Scan calibration"
        << "Dual Reflectance Spot calibration";
    QTest::newRow("dual spot calibration failed")
        << "NYVEL_Calibrate" << 13 << 2 << "Dual Reflectance Spot calibration"
        << "Dual Reflectance Spot test";
    // The ten spot measurements use up the ten passing triggers; the eleventh belongs to the dual
    // spot test.
    QTest::newRow("dual spot trigger refused")
        << "NYVEL_TriggerMeasurement" << 52 << 10 << "Dual Reflectance Spot test"
        << "Dual Reflectance Scan calibration";
    // The last step, so there is no later one to look for and the cell stays empty.
    QTest::newRow("dual scan calibration failed")
        << "NYVEL_Calibrate" << 13 << 3 << "Dual Reflectance Scan calibration" << QString();
}

// A refusal of the SDK fails its step with the SDK's error and number, and the test ends there.
void tst_NyvelTestReflectance::sdkFailureFailsTheStep()
{
    QFETCH(QString, call);
    QFETCH(int, code);
    QFETCH(int, passing);
    QFETCH(QString, step);
    QFETCH(QString, next);
    OrvoBench bench;
    bench.Control().SetResult(
        OrvoBench::OrvoPath(), call, std::uint32_t(code), Repeat::Once, passing);
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    const QString line = Line(Log(bench), step);
    // Both ends of the line are checked, so the failure must carry the scripted number and not
    // that of some other error.
    QVERIFY2(line.startsWith(step + ": Fail (") && line.endsWith(QString(" - %1)").arg(code)),
        qPrintable(Log(bench)));
    if (!next.isEmpty())
        QVERIFY2(Line(Log(bench), next).isEmpty(), qPrintable(Log(bench)));
    // The tear-down renewed the wavelength setting all the same.
    QCOMPARE(bench.Control().Calls(OrvoBench::OrvoPath()).filter("NYVEL_SetOption(32004").last(),
        "NYVEL_SetOption(32004, 1)");
    // Polled rather than compared once, because a dialog may be released only after the end of the
    // run was reported.
    QTRY_COMPARE(ProgressDialogs(bench), 0);
}

void tst_NyvelTestReflectance::calibrationReport_data()
{
    QTest::addColumn<QString>("call"); // refused every time; empty: none
    QTest::addColumn<QString>("wavelengthLed");
    QTest::addColumn<QString>("report");
    // The report has two independent parts, the slope and the wavelength LED, and the text here is
    // what must follow "Successful" directly.
    QTest::newRow("without a wavelength LED") << QString() << "0"
                                              << " (slope=";
    // Slope and slope error are read as options 30253 and 30254. If either is refused, the whole
    // slope part is left out and the report begins with the LED's.
    QTest::newRow("slope unreadable") << "NYVEL_GetOption:30253"
                                      << "1"
                                      << " (WLS=";
    QTest::newRow("slope error unreadable") << "NYVEL_GetOption:30254"
                                            << "1"
                                            << " (WLS=";
    // With nothing to report there must be no empty brackets either, hence the exact comparison in
    // the test.
    QTest::newRow("neither") << "NYVEL_GetOption:30254"
                             << "0" << QString();
}

// The spot calibration's report holds what could be read, and the step passes without the rest.
void tst_NyvelTestReflectance::calibrationReport()
{
    QFETCH(QString, call);
    QFETCH(QString, wavelengthLed);
    QFETCH(QString, report);
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    bench.Control().SetOption(path, "HasWavelengthLed", wavelengthLed);
    // Refused every time, so that reading the option again could not bring the value back.
    if (!call.isEmpty())
        bench.Control().SetResult(path, call, 10, Repeat::Always);
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString line = Line(Log(bench), "Reflectance Spot calibration");
    if (report.isEmpty())
        QCOMPARE(line, "Reflectance Spot calibration: Successful");
    else
        QVERIFY2(
            line.startsWith("Reflectance Spot calibration: Successful" + report), qPrintable(line));
    // Checks each part against its own cause, so a missing slope cannot hide a missing LED report,
    // or the reverse.
    QCOMPARE(line.contains("WLS="), wavelengthLed == "1");
    QCOMPARE(line.contains("slope="), call.isEmpty());
}

// The tear-down's renewal of the wavelength setting refused: the test fails with it.
void tst_NyvelTestReflectance::refusedWavelengthReset()
{
    OrvoBench bench;
    // The one passing call is the setting at the start of the run; the refusal then hits the
    // tear-down.
    bench.Control().SetResult(OrvoBench::OrvoPath(), "NYVEL_SetOption:32004", 10, Repeat::Once, 1);
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QVERIFY2(Log(bench).contains("WL reset renew"), qPrintable(Log(bench)));
    // The last step had succeeded, so the failed status comes from the tear-down alone.
    QVERIFY(!Line(Log(bench), "Dual Reflectance Scan calibration: Successful").isEmpty());
}

void tst_NyvelTestReflectance::dimTileFailsTheRun()
{
    OrvoBench bench;
    // These values replace the next measurements, so a whole run sees a tile of L* 25, below the
    // limit of 30. All spots are equal, so minL and meanL both print as 25.000.
    bench.Control().SetNextMeasurements(
        OrvoBench::OrvoPath(), "TriStimulus", AsMeasurements(Bright(25.0f)));
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QVERIFY(Line(Log(bench), "Lamp test").startsWith("Lamp test: Fail (minL=25.000 meanL=25.000 "));
    // The reflectance check-list is the tip.
    QVERIFY(bench.Harness().UserLog().contains(
        "Is the Orvo placed on the white tile?\nTry the following steps and repeat the test"));
    // A failed reflectance test is never repeated.
    QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(100));
}

void tst_NyvelTestReflectance::lampRestoreShowsProgress()
{
    OrvoBench bench;
    bench.Control().SetKnob(OrvoBench::OrvoPath(), "LampRestore", true);
    // Makes the calibration last long enough for the dialog to be seen while it is still running.
    bench.Control().SetKnob(OrvoBench::OrvoPath(), "CalibrationMilliseconds", 20000);
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(ProgressDialogs(bench) == 1, 10000);
    ProgressDialog* dialog = bench.findChild<ProgressDialog*>();
    // The dialog can be found before it is shown, so its visibility is polled separately.
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), "Orvo Calibration");
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    // The restore comes first in the report, followed by slope and LED, which shows that it adds
    // to the usual values and does not replace them.
    QVERIFY2(Line(Log(bench),
                 "Reflectance Spot calibration: Successful (Restored standard lamp "
                 "conditions, slope=")
                 .contains(", WLS="),
        qPrintable(Log(bench)));
    // Every calibration restored the lamp; one dialog served them all and went with the test.
    QCOMPARE(Log(bench).count("Restored standard lamp conditions"), 3);
    QTRY_COMPARE(ProgressDialogs(bench), 0);
}

// An Orvo pulled while its lamp is restored ends the calibration as disconnected, not with a
// measurement mode that could not be set back.
void tst_NyvelTestReflectance::unplugDuringLampRestore()
{
    OrvoBench bench;
    // An instrument of its own is added for pulling, so the one at OrvoPath(), which the other
    // tests use, stays on the bus.
    const QString orvo
        = OrvoBench::Bus().AddInstrument(1, "1-5", OrvoBench::Bus().Root(), "1000779");
    bench.Control().SetKnob(orvo, "LampRestore", true);
    // Long enough that the first calibration still runs when the Orvo is pulled.
    bench.Control().SetKnob(orvo, "CalibrationMilliseconds", 200000);
    Start(bench, orvo);
    // The dialog proves that the lamp restore has begun; pulling the Orvo earlier could end the
    // run in another step.
    QTRY_VERIFY_WITH_TIMEOUT(ProgressDialogs(bench) == 1, 10000);
    OrvoBench::Bus().Remove(orvo);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    const QString line = Line(Log(bench), "Reflectance Spot calibration");
    QVERIFY2(line.startsWith("Reflectance Spot calibration: Fail (")
            && line.contains("Orvo disconnected"),
        qPrintable(line));
    // That wording belongs to a refused measurement mode, as in refusedModeRestoreFails(), and
    // would hide the real cause here.
    QVERIFY2(!line.contains("not restored"), qPrintable(line));
}

// A second restore event while the same calibration runs shows the one dialog again instead
// of leaving a second one open for ever.
void tst_NyvelTestReflectance::secondRestoreInOneCalibration()
{
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    // The knob brings the first restore event; the second is fired by hand once the dialog of the
    // first exists.
    bench.Control().SetKnob(path, "LampRestore", true);
    bench.Control().SetKnob(path, "CalibrationMilliseconds", 50000);
    bench.Control().SetOption(path, "AvailableMeasurementModes", "ReflectanceScan");
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(ProgressDialogs(bench) == 1, 10000);
    // The callback has shown the dialog (it waits for the GUI) before it returns.
    QVERIFY(OrvoBench::FireAndSettle(path, { NYVEL_EVENT_LAMP_RESTORE }));
    // Since hidden dialogs count too, 1 means the first dialog was used again and no second one
    // was created.
    QCOMPARE(ProgressDialogs(bench), 1);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    // Closed with the calibration, released with the test.
    QTRY_COMPARE(ProgressDialogs(bench), 0);
}

void tst_NyvelTestReflectance::refusedModeRestoreFails()
{
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    bench.Control().SetKnob(path, "LampRestore", true);
    bench.Control().SetKnob(path, "CalibrationMilliseconds", 50000);
    Start(bench);
    // While the spot calibration runs, the instrument stops accepting a measurement mode.
    QTRY_VERIFY_WITH_TIMEOUT(ProgressDialogs(bench) == 1, 10000);
    // Not scripted before the start, because the step sets its mode ahead of calibrating and would
    // then fail there, as in the "spot mode refused" row. Refusing every time leaves no later
    // attempt that could succeed.
    bench.Control().SetResult(path, "NYVEL_SetOption:MeasurementMode", 10, Repeat::Always);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    const QString line = Line(Log(bench), "Reflectance Spot calibration");
    QVERIFY2(line.startsWith(
                 "Reflectance Spot calibration: Fail (Restored standard lamp conditions, WLS="),
        qPrintable(line));
    // The calibration itself went through and its report is kept, but without its mode back the
    // step must fail. The name tells which mode could not be set.
    QVERIFY2(line.endsWith(", measurement mode 'ReflectanceSpot' not restored)"), qPrintable(line));
    QVERIFY(!Log(bench).contains("Reflectance Spot measurement 1"));
}

void tst_NyvelTestReflectance::refusedWavelengthRenewal()
{
    OrvoBench bench;
    // With no passing call given, the first setting of the option is refused, the one at the
    // start. Its message reads "WL renew", which is not contained in the tear-down's "WL reset
    // renew", so the two failures can't be mistaken for each other.
    bench.Control().SetResult(OrvoBench::OrvoPath(), "NYVEL_SetOption:32004", 10);
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QVERIFY2(Log(bench).contains("WL renew"), qPrintable(Log(bench)));
}

QTEST_MAIN(tst_NyvelTestReflectance)
#include "tst_NyvelTestReflectance.moc"
