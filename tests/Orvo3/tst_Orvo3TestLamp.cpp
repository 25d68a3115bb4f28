/*
 * Tests the lamp test's ten-minute rest, the drift verdicts reached after it, and how the rest
 * ends on a stop or an unplugged instrument. run() plays the whole lamp suite on prepared
 * readings, while the stop and unplug cases run the lamp test after an open test or call its wait
 * directly. Elapsed time is taken from the Timing clock, which shows whether the rest was served
 * in full or cut short. The drift, step and no-device rows go to the shared checks.
 */
#include "Orvo3/Orvo3Dialog.h"
#include "Orvo3/Orvo3SuiteProLamp.h"
#include "Orvo3/Orvo3TestLamp.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3TestBench.h"
#include "Support/LampChecks.h"
#include "Tests/CheckerException.h"
#include "Utilities/System/Timing.h"

#include "Support/VisibleSheet.h"

#include <QThread>
#include <QtTest>

#include <memory>

using Korvel::Utilities::Time::Timing;

namespace {

// The Orvo3 for the lamp rows both handheld families share.
struct Orvo3Family
{
    using Bench = Orvo3TestBench;
    using Lamp = Orvo3TestLamp;
    static QString Path() { return Orvo3TestBench::Orvo3Path(); }
};
using Checks = QuillonTest::LampChecks<Orvo3Family>;

// Ten spots around the lightness, half of them spread up and half down.
QList<QVector<float>> SpreadSeries(float lightness, float spread)
{
    QList<QVector<float>> values;
    // Odd spots lie above the lightness and even ones below. For 95 and 0.03125 the values
    // alternate between 94.96875 and 95.03125, so the mean stays at 95. The spread therefore moves
    // the short-term drift and leaves the long-term drift at zero.
    for (int i = 0; i < Orvo3TestReflectance::NumberOfSpots; ++i)
        values.append({ lightness + (i % 2 ? spread : -spread), -0.5f, 1.25f });
    return values;
}

Orvo3Dialog* Sheet(QWidget& window)
{
    // Gives null while no sheet is visible, so callers test the pointer before using it.
    return QuillonTest::VisibleSheet<Orvo3Dialog>(window);
}

} // namespace

class tst_Orvo3TestLamp : public QObject
{
    Q_OBJECT

    static void StartSuite(Orvo3TestBench& bench, const QString& path = Orvo3TestBench::Orvo3Path())
    {
        // Hands the harness the finished suite, not a list of tests as bench.Start() takes, so
        // run() covers the suite's own choice and order of tests.
        bench.Harness().Start(std::make_shared<Orvo3SuiteProLamp>(&bench, path));
    }

private Q_SLOTS:
    void longTermDrift_data() { Checks::DriftData(); }
    void longTermDrift() { Checks::Drift(); }

    void steps_data()
    {
        Checks::StepsData();
        QTest::newRow("no spot") << "ReflectanceScan;Emission" << -1;
    }
    void steps() { Checks::Steps(); }
    void noDevice() { Checks::NoDevice(); }

    // The whole suite on the sped-up clock: two series ten minutes apart, the second one
    // shifted or spread at and around the limits.
    void run_data()
    {
        QTest::addColumn<float>("second");
        QTest::addColumn<float>("spread");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("drift");
        QTest::addColumn<QString>("longTerm");
        const QString stable = "Reflectance drift test: Successful (0.000)";
        QTest::newRow("stable lamp") << 95.0f << 0.0f << 0 << stable
                                     << "Reflectance long-term drift test: Successful (0.000)";
        // The long-term drift is the distance between the two series, whatever its direction. 95
        // against 94.01 gives 0.990 and passes, 95 against 96 gives 1.000 and fails, so the limit
        // itself already counts as too much. 93.5 gives 1.500 from the other side.
        QTest::newRow("long-term drift below the limit")
            << 94.01f << 0.0f << 0 << stable
            << "Reflectance long-term drift test: Successful (0.990)";
        QTest::newRow("long-term drift at the limit")
            << 96.0f << 0.0f << 1 << stable << "Reflectance long-term drift test: Fail (1.000)";
        QTest::newRow("long-term drift beyond the limit")
            << 93.5f << 0.0f << 1 << stable << "Reflectance long-term drift test: Fail (1.500)";
        QTest::newRow("short-term drift below the limit")
            << 95.0f << 0.03125f << 0 << "Reflectance drift test: Successful (0.031)"
            << "Reflectance long-term drift test: Successful (0.000)";
        // A second series that fails on its own spread is not compared with the first. The empty
        // text tells run() to expect no long-term line at all.
        QTest::newRow("short-term drift beyond the limit")
            << 95.0f << 0.0625f << 1 << "Reflectance drift test: Fail (0.063)" << QString();
    }
    void run()
    {
        QFETCH(float, second);
        QFETCH(float, spread);
        QFETCH(int, status);
        QFETCH(QString, drift);
        QFETCH(QString, longTerm);
        Orvo3TestBench bench;
        // The readings are used up in order: the first ten serve the steady series before the
        // rest, the next ten the series after it. They must be in place before the suite starts.
        bench.Control().SetNextMeasurements(bench.Orvo3Path(), "TriStimulus",
            SpreadSeries(95.0f, 0.0f) + SpreadSeries(second, spread));
        const auto start = Timing::NowMicroseconds();
        StartSuite(bench);
        // The title is checked too, because other tests of the suite can put up an Orvo3Dialog of
        // their own.
        QTRY_VERIFY_WITH_TIMEOUT(
            Sheet(bench) && Sheet(bench)->windowTitle() == "Orvo 3 Lamp test", 20000);
        QVERIFY(bench.WaitFinished());
        // Measured on the sped-up clock, so the full ten minutes must have passed there although
        // far less real time has.
        QVERIFY(Timing::MillisecondsSince(start) >= Orvo3TestLamp::WaitSeconds * 1000);
        QCOMPARE(bench.Harness().status, status);
        const QString developer = bench.Harness().DeveloperLog();
        QVERIFY(developer.contains("Button test"));
        QCOMPARE(bench.DeveloperEntry("Wait for 10 minutes"), "Wait for 10 minutes: Successful");
        // Each series logs a tenth measurement, so two of these lines show that both ran to their
        // end.
        QCOMPARE(developer.count("Reflectance Spot measurement 10: Successful"), 2);
        // The first series is steady, the second one judged by its own spread.
        QCOMPARE(developer.count("Reflectance drift test: "), 2);
        QVERIFY(developer.contains("\n  Reflectance drift test: Successful (0.000)"));
        // lastIndexOf() finds the verdict of the second series, and section() cuts the text off at
        // the end of that line.
        QCOMPARE(
            developer.mid(developer.lastIndexOf("Reflectance drift test: ")).section('\n', 0, 0),
            drift);
        if (longTerm.isEmpty())
            QVERIFY(!developer.contains("long-term drift"));
        else
            QCOMPARE(bench.DeveloperEntry("Reflectance long-term drift test"), longTerm);
        // The test's set-up renews the wavelength scale and nothing sets it back.
        const QStringList calls
            = bench.Control().Calls(bench.Orvo3Path()).filter("ORVO3_SetOption(32004");
        // Comparing the whole list also proves the absence of a second call: one that set the
        // scale back would show up as another entry.
        QCOMPARE(calls, QStringList({ "ORVO3_SetOption(32004, -1)" }));
        QTRY_VERIFY(bench.findChildren<Orvo3Dialog*>().isEmpty());
    }

    // A stop during the rest, or one that comes before the rest begins, ends it at once: the
    // title and " (Aborted)", no verdict, and ABORT.
    void stop_data()
    {
        QTest::addColumn<bool>("beforeTheWait");
        QTest::newRow("during the wait") << false;
        QTest::newRow("before the wait") << true;
    }
    void stop()
    {
        QFETCH(bool, beforeTheWait);
        Orvo3TestBench bench;
        if (beforeTheWait) {
            Orvo3TestBench::Selected suite(&bench, bench.Orvo3Path(), {});
            Orvo3TestLamp lamp(&suite);
            // The stop is given before WaitTest() is called, so the wait has to notice a stop that
            // is already pending when it begins.
            lamp.Abort();
            const auto start = Timing::NowMicroseconds();
            // On a thread of its own, as on the runner's, while this one serves the sheet.
            bool waited = true;
            std::unique_ptr<QThread> worker(
                QThread::create([&] { waited = lamp.WaitTest(Orvo3TestLamp::WaitSeconds); }));
            worker->start();
            QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 20000);
            // The variable started out as true, so this can hold only if WaitTest() itself
            // returned false.
            QVERIFY(!waited);
            QVERIFY(Timing::MillisecondsSince(start) < Orvo3TestLamp::WaitSeconds * 1000);
            QString user;
            QString developer;
            // No runner is at work here, so the failed step is recorded by hand before the texts
            // are fetched.
            lamp.SetStepResult(false);
            lamp.GetLastTestResult(user, developer);
            QCOMPARE(user, "  Wait for 10 minutes (Aborted)\n");
            QCOMPARE(developer, "  Wait for 10 minutes (Aborted)\n");
            return;
        }
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestLamp>() });
        // The visible sheet shows that the rest has begun; a stop before that would be the case of
        // the other row.
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 20000);
        const auto stopped = Timing::NowMicroseconds();
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        QVERIFY(Timing::MillisecondsSince(stopped) < Orvo3TestLamp::WaitSeconds * 1000);
        // A stop has a status of its own: run() expects 0 for a pass and 1 for a failure.
        QCOMPARE(bench.Harness().status, 2);
        QVERIFY(bench.Harness().UserLog().contains("\n  Wait for 10 minutes (Aborted)\n"));
        QVERIFY(bench.Harness().DeveloperLog().contains("\n  Wait for 10 minutes (Aborted)\n"));
        QVERIFY(!bench.Harness().DeveloperLog().contains("long-term drift"));
        QTRY_VERIFY(bench.findChildren<Orvo3Dialog*>().isEmpty());
    }

    // Pulled out during the rest: the wait ends at once with the disconnection texts.
    void unpluggedDuringTheWait()
    {
        Orvo3TestBench bench;
        // The test adds an instrument of its own to unplug, so the one at Orvo3Path() stays on the
        // bus for other tests.
        const QString orvo3 = Orvo3TestBench::Bus().AddInstrument(
            Korvel::Utilities::USB::cUSB_Orvo3, "1-3", Orvo3TestBench::Bus().Root(), "3100777");
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestLamp>() },
            orvo3);
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 20000);
        const auto unplugged = Timing::NowMicroseconds();
        Orvo3TestBench::Bus().Remove(orvo3);
        QVERIFY(bench.WaitFinished());
        QVERIFY(Timing::MillisecondsSince(unplugged) < Orvo3TestLamp::WaitSeconds * 1000);
        QCOMPARE(bench.Harness().status, 1);
        // Compares the beginning alone and leaves the reason in the brackets open.
        QVERIFY(
            bench.DeveloperEntry("Wait for 10 minutes").startsWith("Wait for 10 minutes: Fail ("));
    }
};

QTEST_MAIN(tst_Orvo3TestLamp)
#include "tst_Orvo3TestLamp.moc"
