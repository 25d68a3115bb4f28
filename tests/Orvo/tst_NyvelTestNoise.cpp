/*
 * Checks the noise test, which takes ten raw readouts, works out the standard deviation of each
 * pixel over them and compares the mean of these with a limit of 10. Measuring is the first step
 * and judging the second, so a run can measure successfully and still fail. Some tests run both
 * steps on the runner with prepared readouts, while Result() hands readouts straight to the second
 * step. A single dark measurement with its own limit is checked at the end.
 */
#include "Orvo/NyvelTestNoise.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoBench.h"
#include "Tests/CheckerException.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using Korvel::Utilities::Time::Timing;

namespace {

using Readouts = QList<QVector<float>>;

// Ten readouts whose pixels alternate around 100: the first `wide` pixels by 10, the others by
// narrow, five readouts each way.
Readouts Alternating(int wide, float narrow = 9.0f)
{
    Readouts readouts;
    for (int i = 0; i < NyvelTestNoise::NumberOfReadouts; ++i) {
        QVector<float> readout(NYVEL_RAW_PIXELS);
        for (int p = 0; p < NYVEL_RAW_PIXELS; ++p) {
            const float amplitude = p < wide ? 10.0f : narrow;
            // Even readouts lie below 100 and odd ones above, so the mean stays 100. An amplitude
            // a then scatters by a * sqrt(10 / 9): 10 gives 10.541 and 9 gives 9.487.
            readout[p] = 100.0f + (i % 2 ? amplitude : -amplitude);
        }
        readouts.append(readout);
    }
    return readouts;
}

// Opens the bench's Orvo and measures its noise on the runner.
bool RunNoise(OrvoBench& bench)
{
    // The open test has to come first, as the noise test refuses to create its steps without an
    // opened instrument.
    bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestNoise>() });
    return bench.WaitFinished();
}

} // namespace

class tst_NyvelTestNoise : public QObject
{
    Q_OBJECT

private slots:
    void judgesTheScatter_data();
    void judgesTheScatter();
    void healthyInstrumentPasses();
    void refusedReadoutFailsTheMeasurement();
    void noInstrument();
    void fewerThanTenReadouts();
    void readoutsOfDifferingLength();
    void darkNoise_data();
    void darkNoise();
};

void tst_NyvelTestNoise::judgesTheScatter_data()
{
    QTest::addColumn<Readouts>("readouts");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("noise");

    Readouts identical;
    // A high but constant level has no scatter, so 500 in every pixel gives 0.000.
    for (int i = 0; i < NyvelTestNoise::NumberOfReadouts; ++i)
        identical.append(QVector<float>(NYVEL_RAW_PIXELS, 500.0f));
    QTest::newRow("identical") << identical << int(Quillon::TestPass) << "0.000";
    // Every pixel alternates between 0 and 20: sqrt(1000 / 9) each.
    QTest::newRow("0 and 20") << Alternating(NYVEL_RAW_PIXELS, 10.0f) << int(Quillon::TestFail)
                              << "10.541";
    // Just below and just above the limit of 10.
    QTest::newRow("below the limit") << Alternating(65) << int(Quillon::TestPass) << "9.998";
    // With 134 pixels, 66 at 10.541 and 68 at 9.487 average 10.006. One wide pixel fewer, as in
    // the row above, gives 9.998, so a single pixel decides the verdict.
    QTest::newRow("above the limit") << Alternating(66) << int(Quillon::TestFail) << "10.006";
}

void tst_NyvelTestNoise::judgesTheScatter()
{
    QFETCH(Readouts, readouts);
    QFETCH(int, status);
    QFETCH(QString, noise);
    OrvoBench bench;
    // The readouts are queued before the run starts, because the test fetches them on the worker.
    OrvoBench::Control().SetNextMeasurements(OrvoBench::OrvoPath(), "Raw", readouts);
    const auto start = Timing::NowMicroseconds();
    QVERIFY(RunNoise(bench));
    // Ten readouts 10 ms apart.
    QVERIFY(Timing::MillisecondsSince(start) >= 100);
    QCOMPARE(bench.Harness().status, status);
    const QString verdict = status == Quillon::TestPass ? "Successful" : "Fail";
    // Expected in every row, also in those that fail: a large scatter is a matter for the second
    // step, not for the measurement.
    QVERIFY2(bench.Harness().DeveloperLog().contains("Noise measurements: Successful\n"),
        qPrintable(bench.Harness().DeveloperLog()));
    QVERIFY2(bench.Harness().DeveloperLog().contains(
                 QString("Noise result: %1 (electronic noise: %2)\n").arg(verdict, noise)),
        qPrintable(bench.Harness().DeveloperLog()));
    // The line break directly after the verdict shows that the user's log leaves out the figure.
    QVERIFY2(bench.Harness().UserLog().contains(QString("Noise result: %1\n").arg(verdict)),
        qPrintable(bench.Harness().UserLog()));
    // Ten raw readouts of one measurement each, 20 ms long, as the noise test asks for them.
    QCOMPARE(OrvoBench::Control()
                 .Calls(OrvoBench::OrvoPath())
                 .count("NYVEL_Private(3, 0.02 s, flags 0 0 0 0 0, count 1, raw 134, positions 0)"),
        10);
}

void tst_NyvelTestNoise::healthyInstrumentPasses()
{
    OrvoBench bench;
    QVERIFY(RunNoise(bench));
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    // The text is compared only up to the figure, as this test prepares no readouts that would fix
    // its value.
    QVERIFY2(
        bench.Harness().DeveloperLog().contains("Noise result: Successful (electronic noise: "),
        qPrintable(bench.Harness().DeveloperLog()));
}

void tst_NyvelTestNoise::refusedReadoutFailsTheMeasurement()
{
    OrvoBench bench;
    OrvoBench::Control().SetResult(
        OrvoBench::OrvoPath(), "NYVEL_Private:3", NYVEL_ERR_COMMUNICATION);
    QVERIFY(RunNoise(bench));
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QVERIFY2(bench.Harness().DeveloperLog().contains("Noise measurements: Fail ("),
        qPrintable(bench.Harness().DeveloperLog()));
    // The log ends the reason with the SDK's result code, here 52 for the communication error.
    QVERIFY2(bench.Harness().DeveloperLog().contains(" - 52)"),
        qPrintable(bench.Harness().DeveloperLog()));
    // A failed measurement must end the test, so the second step may not leave an entry.
    QVERIFY(!bench.Harness().DeveloperLog().contains("Noise result"));
}

void tst_NyvelTestNoise::noInstrument()
{
    OrvoBench bench;
    OrvoBench::Selected suite(nullptr, "/sys/devices/gone", {});
    NyvelTestNoise test(&suite);
    try {
        test.CreateTests();
        QFAIL("no exception");
    } catch (const CheckerException& e) {
        QCOMPARE(QString(e.what()), QString("Device not opened in previous test"));
    }
    // The exception comes before any step is added, so no half-built test is left behind.
    QCOMPARE(test.NumberOfSteps(), 0);
}

// Runs the result step on readouts handed to the test.
static QString Result(const std::vector<std::vector<int>>& readouts, bool& passed)
{
    OrvoBench bench;
    OrvoBench::Selected suite(&bench, OrvoBench::OrvoPath(), {});
    NyvelTestNoise test(&suite);
    test.CreateTests();
    // Stands in for the first step, so nothing is measured and the instrument need not be opened.
    // Step 1 is the one that judges.
    test.SetRawMeasurements(readouts);
    test.ExecuteStep(1);
    QString user;
    QString developer;
    passed = test.GetLastTestResult(user, developer);
    return developer;
}

void tst_NyvelTestNoise::fewerThanTenReadouts()
{
    // Three readouts of 10, 20 and 30: the mean is taken over the three, not over ten.
    const std::vector<std::vector<int>> readouts = { std::vector<int>(NYVEL_RAW_PIXELS, 10),
        std::vector<int>(NYVEL_RAW_PIXELS, 20), std::vector<int>(NYVEL_RAW_PIXELS, 30) };
    bool passed = true;
    // The squared deviations from the mean of 20 add up to 200; divided by 3 - 1 that is 100, and
    // its root is 10.000. The value equals the limit and fails, so the limit itself is already too
    // much.
    QCOMPARE(
        Result(readouts, passed), QString("  Noise result: Fail (electronic noise: 10.000)\n"));
    QVERIFY(!passed);
    // No readouts at all get a message of their own instead of a computed figure.
    QCOMPARE(Result({}, passed),
        QString("  Noise result: Fail (No spot measurements in previous test)\n"));
}

void tst_NyvelTestNoise::readoutsOfDifferingLength()
{
    // All values are 7, so the scatter would be 0 and pass; the one shortened readout is the sole
    // reason for the failure.
    std::vector<std::vector<int>> readouts(10, std::vector<int>(NYVEL_RAW_PIXELS, 7));
    readouts[4].resize(20);
    bool passed = true;
    QCOMPARE(Result(readouts, passed),
        QString("  Noise result: Fail (Raw measurements of differing length)\n"));
    QVERIFY(!passed);
}

void tst_NyvelTestNoise::darkNoise_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("mean");
    QTest::newRow("dark") << 96.0f << true << "96.000";
    QTest::newRow("just inside") << 299.0f << true << "299.000";
    QTest::newRow("at the limit") << 300.0f << false << "300.000";
    // The limit applies to the size of the mean, whatever its sign: 299 passes, while 300 and -300
    // both fail.
    QTest::newRow("at the negative limit") << -300.0f << false << "-300.000";
}

void tst_NyvelTestNoise::darkNoise()
{
    QFETCH(float, level);
    QFETCH(bool, passed);
    QFETCH(QString, mean);
    OrvoBench bench;
    OrvoBench::Control().SetNextMeasurements(
        OrvoBench::OrvoPath(), "Raw", { QVector<float>(NYVEL_RAW_PIXELS, level) });
    OrvoBench::Selected suite(&bench, OrvoBench::OrvoPath(), {});
    // Opened by hand, since no open test runs before this one.
    NYVEL_OpenDevice(suite.Dev());
    NyvelTestNoise test(&suite);
    // CreateTests() is not called, so the dark measurement becomes step 0. Running it as a step is
    // what gives it a result to fetch below.
    test.AddStep([&test] { return test.DarkNoise(); });
    test.ExecuteStep(0);
    QString user;
    QString developer;
    QCOMPARE(test.GetLastTestResult(user, developer), passed);
    QCOMPARE(developer,
        QString("  Dark measurement: %1 (dark noise: %2)\n")
            .arg(passed ? "Successful" : "Fail", mean));
}

QTEST_MAIN(tst_NyvelTestNoise)
#include "tst_NyvelTestNoise.moc"
