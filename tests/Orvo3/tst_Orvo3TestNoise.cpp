/*
 * Checks the noise test in two ways. Some slots build an Orvo3TestNoise directly and ask it for
 * its dark level, step count or verdict on injected readouts; others go through Run, which opens
 * the instrument as a given revision, runs the test to its end and returns the developer log.
 * Knobs and scripted results go onto the bench before Run, since the run reads them. Each _data
 * function fills the table for the slot of the same name, and QFETCH needs the same column names
 * and types.
 */
#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3TestNoise.h"
#include "Tests/TestExitStatus.h"

#include <QTest>

using Readouts = std::vector<std::vector<int>>;

namespace {

// Runs the noise test on the bench's Orvo3 of that revision; returns the developer log.
QString Run(Orvo3TestBench& bench, char revision)
{
    OpenedOrvo3 opened;
    opened.revision = revision;
    bench.Start({ opened.Make<Orvo3TestNoise>() });
    // An unfinished run gives a null string. A check that some text is absent would hold on it, so
    // callers also compare a line that must be there.
    if (!bench.WaitFinished())
        return QString();
    return bench.Harness().DeveloperLog();
}

} // namespace

// The noise test: its dark level and statistics, and runs over the stand-in's dark readouts.
class tst_Orvo3TestNoise : public QObject
{
    Q_OBJECT

private slots:
    void darkLevel_data()
    {
        QTest::addColumn<std::vector<int>>("dark");
        QTest::addColumn<int>("level");
        // The rows pin how halves round: 63 / 6 = 10.5 gives 11, but -9 / 6 = -1.5 gives -1, so a
        // half goes to the larger value and not away from zero.
        QTest::newRow("sum 63") << std::vector<int> { 10, 10, 10, 10, 10, 13 } << 11;
        QTest::newRow("sum 60") << std::vector<int> { 10, 10, 10, 10, 10, 10 } << 10;
        QTest::newRow("sum -9") << std::vector<int> { -9, 0, 0, 0, 0, 0 } << -1;
    }
    void darkLevel()
    {
        QFETCH(std::vector<int>, dark);
        QFETCH(int, level);
        QCOMPARE(Orvo3TestNoise::DarkLevel(dark), level);
    }

    void steps_data()
    {
        QTest::addColumn<char>("revision");
        QTest::addColumn<int>("steps");
        QTest::newRow("A") << 'A' << 3;
        // D and E sit on either side of the change from three steps to two. The step that goes is
        // the dark measurement: darkNoise finds it on 'D', electronicNoise finds none on 'E'.
        QTest::newRow("D") << 'D' << 3;
        QTest::newRow("E") << 'E' << 2;
        QTest::newRow("F") << 'F' << 2;
    }
    void steps()
    {
        QFETCH(char, revision);
        QFETCH(int, steps);
        Orvo3TestBench bench;
        Orvo3TestBench::Selected suite(&bench, Orvo3TestBench::Orvo3Path(), {});
        // No open test has run on this suite, so the revision is set by hand, and before
        // CreateTests, because the step count depends on it.
        suite.SetDeviceRevision(revision);
        Orvo3TestNoise test(&suite);
        test.CreateTests();
        QCOMPARE(test.NumberOfSteps(), steps);
    }

    void result_data()
    {
        QTest::addColumn<Readouts>("readouts");
        QTest::addColumn<QString>("developer");
        QTest::newRow("identical") << Readouts(10, std::vector<int>(128, 7))
                                   << "  Noise result: Successful (electronic noise: 0.000)\n";
        // 0 and 20 alternating: each pixel's deviation is sqrt(10 * 100 / 9) = 10.541.
        Readouts alternating;
        // Five readouts of 0 and five of 20 have the mean 10, so each is 10 away from it; the
        // divisor 9 is the count less one.
        for (int i = 0; i < 10; ++i)
            alternating.push_back(std::vector<int>(128, i % 2 ? 20 : 0));
        QTest::newRow("over the limit")
            << alternating << "  Noise result: Fail (electronic noise: 10.541)\n";
        // With the count less one as divisor, a single readout would mean dividing by 0; it has to
        // end as a failure with a reason instead.
        QTest::newRow("one readout")
            << Readouts(1, std::vector<int>(128, 7))
            << "  Noise result: Fail (Noise needs two raw measurements at least, not 1)\n";
    }
    void result()
    {
        QFETCH(Readouts, readouts);
        QFETCH(QString, developer);
        Orvo3TestBench bench;
        Orvo3TestBench::Selected suite(&bench, Orvo3TestBench::Orvo3Path(), {});
        suite.SetDeviceRevision('E');
        Orvo3TestNoise test(&suite);
        test.CreateTests();
        // Supplies the readouts the measuring step would have gathered, so that step 1 can judge
        // them without a measurement.
        test.SetRawMeasurements(readouts);
        test.ExecuteStep(1);
        QString user;
        QString text;
        QCOMPARE(test.GetLastTestResult(user, text), developer.contains("Successful"));
        QCOMPARE(text, developer);
        // The user text carries the verdict alone; the figure or the reason appears in the
        // developer text.
        QCOMPARE(user,
            developer.contains("Successful") ? "  Noise result: Successful\n"
                                             : "  Noise result: Fail\n");
    }

    void darkNoise_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("line");
        // The limit is exclusive on both sides: 299 passes, while 300 and -300 fail.
        QTest::newRow("just inside")
            << 299.0 << "Dark measurement: Successful (dark noise: 299.000)";
        QTest::newRow("at the limit") << 300.0 << "Dark measurement: Fail (dark noise: 300.000)";
        QTest::newRow("at the lower limit")
            << -300.0 << "Dark measurement: Fail (dark noise: -300.000)";
    }
    void darkNoise()
    {
        QFETCH(double, offset);
        QFETCH(QString, line);
        Orvo3TestBench bench;
        ExactRawReadings();
        bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), "DarkOffset", offset);
        // Revision 'D' still has the dark measurement; under 'E' there would be no such line to
        // compare.
        const QString log = Run(bench, 'D');
        QCOMPARE(Orvo3TestBench::Entry(log, "Dark measurement"), line);
        const bool passed = line.contains("Successful");
        QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
    }

    void electronicNoise_data()
    {
        QTest::addColumn<double>("spread");
        QTest::addColumn<bool>("passed");
        QTest::newRow("healthy") << 2.5 << true;
        QTest::newRow("noisy") << 15.0 << false;
    }
    void electronicNoise()
    {
        QFETCH(double, spread);
        QFETCH(bool, passed);
        Orvo3TestBench bench;
        bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), "NoiseSpread", spread);
        const QString log = Run(bench, 'E');
        QVERIFY(!log.contains("Dark measurement"));
        // Taking the readouts succeeds even with the wide spread; it is the result step that turns
        // it into a failure.
        QCOMPARE(Orvo3TestBench::Entry(log, "Noise measurements"),
            QString("Noise measurements: Successful"));
        QVERIFY2(Orvo3TestBench::Entry(log, "Noise result")
                     .startsWith(passed ? "Noise result: Successful" : "Noise result: Fail"),
            qPrintable(log));
        QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
    }

    void measurementFails_data()
    {
        QTest::addColumn<bool>("fewer");
        QTest::addColumn<QString>("line");
        QTest::newRow("refused") << false
                                 << "Noise measurements: Fail (ORVO3_Private failed (Error 52) - "
                                    "52)";
        QTest::newRow("none returned")
            << true << "Noise measurements: Fail (No raw measurement returned)";
    }
    void measurementFails()
    {
        QFETCH(bool, fewer);
        QFETCH(QString, line);
        Orvo3TestBench bench;
        if (fewer)
            bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), "ReportedRawCount", 0);
        else
            bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), "ORVO3_Private:3", 52);
        const QString log = Run(bench, 'E');
        QCOMPARE(Orvo3TestBench::Entry(log, "Noise measurements"), line);
        // A failed measuring step must end the test before the evaluation, so no verdict may
        // follow it.
        QVERIFY(!log.contains("Noise result"));
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    }
};

QTEST_MAIN(tst_Orvo3TestNoise)
#include "tst_Orvo3TestNoise.moc"
