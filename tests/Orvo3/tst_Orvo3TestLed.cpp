/*
 * Checks how the Orvo3 LED test logs and judges the peaks of five LEDs, and how it fails when the
 * readings or the device are missing. The levels rows set one knob per LED, run the test on a
 * bench, answer No to the message box of a failure and compare the developer text. The last two
 * tests call the LED test directly, without a run.
 */
#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3TestLed.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/CheckerException.h"
#include "Tests/TestExitStatus.h"

#include <QTest>

using Korvel::Sdk::Bench::Repeat;
using QuillonTest::MessageBoxAnswerer;
using Levels = QList<int>; // White, Cyan, Blue, UV, Wavelength reference

namespace {

// Runs parallel to Levels and to the names in LevelLines(), so all three must keep the same order.
// The third entry, for example, is Blue, whose level goes to the knob LedLevel4.
const int cModes[5] = { 1, 2, 4, 8, 16 };

QString LevelLines(const Levels& levels)
{
    const char* names[5] = { "White", "Cyan", "Blue", "UV", "Wavelength reference" };
    QString lines;
    for (int i = 0; i < levels.size(); ++i)
        lines += QStringLiteral("  Level '%1': %2\n").arg(names[i]).arg(levels[i]);
    return lines;
}

// The developer text of the LED step in the log.
QString LedEntry(const QuillonTest::RunnerHarness& harness)
{
    const QString log = harness.DeveloperLog();
    // The quote right after "Level " matters: it matches the measured lines but not the "Level of
    // '" lines of the verdict. The cut runs through the line that starts with "  LED: ", including
    // its line break, and is empty if either mark is missing.
    const int start = log.indexOf("  Level '");
    const int end = log.indexOf("  LED: ");
    if (start < 0 || end < 0)
        return QString();
    return log.mid(start, log.indexOf('\n', end) + 1 - start);
}

} // namespace

// The LED test over the stand-in's LED peaks.
class tst_Orvo3TestLed : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, so a box left open by a row that failed early cannot disturb the next
    // one.
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void levels_data()
    {
        QTest::addColumn<Levels>("levels");
        QTest::addColumn<QString>("judged");
        QTest::newRow("all bright")
            << Levels { 9000, 8000, 7000, 6000, 5000 } << "  LED: Successful\n";
        // The limit is inclusive: 2000 passes here, and 1999 in the next row fails.
        QTest::newRow("white at the limit")
            << Levels { 2000, 8000, 7000, 6000, 5000 } << "  LED: Successful\n";
        QTest::newRow("white just below") << Levels { 1999, 8000, 7000, 6000,
            5000 } << "  Level of 'White' (1999.00) too low (< 2000.00)\n  LED: Fail\n";
        // Listed by name, not in measuring order; a window left dark reads as 0.
        QTest::newRow("three too dark")
            << Levels { 100, 8000, 0, 6000, 1500 }
            << "  Level of 'Blue' (0.00) too low (< 2000.00)\n"
               "  Level of 'Wavelength reference' (1500.00) too low (< 2000.00)\n"
               "  Level of 'White' (100.00) too low (< 2000.00)\n  LED: Fail\n";
    }
    void levels()
    {
        QFETCH(Levels, levels);
        QFETCH(QString, judged);
        Orvo3TestBench bench;
        ExactRawReadings();
        for (int i = 0; i < 5; ++i)
            bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(),
                QStringLiteral("LedLevel%1").arg(cModes[i]), levels[i]);
        bench.Start({ OpenedOrvo3().Make<Orvo3TestLed>() });
        const bool passed = judged.contains("Successful");
        // A failing test puts up a message box, and the run goes on once it is answered. Rows that
        // pass show none, so they must not wait for one.
        if (!passed)
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
        // The measured levels come first and in measuring order, whatever the verdict; the lines
        // about levels that are too low follow them.
        QCOMPARE(LedEntry(bench.Harness()), LevelLines(levels) + judged);
    }

    void measurementFails_data()
    {
        QTest::addColumn<bool>("fewer");
        QTest::addColumn<QString>("line");
        QTest::newRow("refused") << false
                                 << "  (communication error - 'ORVO3_Private failed "
                                    "(Error 52)' - 52 - Event: '0')LED: Fail\n";
        QTest::newRow("fewer measurements than asked for")
            << true << "  (no data available - '' - 0 - Event: '0')LED: Fail\n";
    }
    void measurementFails()
    {
        QFETCH(bool, fewer);
        QFETCH(QString, line);
        Orvo3TestBench bench;
        // Two ways to fail: either the call succeeds but reports just 29 measurements, or the call
        // itself returns error 52, which then appears in the logged line.
        if (fewer)
            bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), "ReportedRawCount", 29);
        else
            bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), "ORVO3_Private:3", 52);
        bench.Start({ OpenedOrvo3().Make<Orvo3TestLed>() });
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY2(log.contains(line), qPrintable(log));
        // A failed measurement must not leave levels in the log that were never properly read.
        QVERIFY(!log.contains("Level '"));
    }

    // Two LEDs whose names translate alike keep a line each.
    void levelsKeptByLed()
    {
        Orvo3TestBench bench;
        Orvo3TestBench::Selected suite(&bench, Orvo3TestBench::Orvo3Path(), {});
        Orvo3TestLed test(&suite);
        // The keys 2 and 3 hold the entries apart. Stored under the shared name "Blau", one would
        // have replaced the other and its line would be missing. The lines show the second name,
        // not the shared one.
        test.SetLevels({ { 2, { "Blau", "Cyan", 10.0 } }, { 3, { "Blau", "Blue", 20.0 } } });
        QVERIFY(!test.JudgeLevels());
        QString user;
        QString developer;
        test.GetLastTestResult(user, developer);
        QCOMPARE(developer,
            QString("  Level of 'Cyan' (10.00) too low (< 2000.00)\n"
                    "  Level of 'Blue' (20.00) too low (< 2000.00)\n  \n"));
    }

    void withoutDevice_data()
    {
        QTest::addColumn<bool>("inSuite");
        QTest::newRow("suite without an instrument") << true;
        // A test outside an Orvo3 suite has no device either; asking must not crash.
        QTest::newRow("no suite") << false;
    }

    void withoutDevice()
    {
        QFETCH(bool, inSuite);
        Orvo3TestBench bench;
        Orvo3TestBench::Selected suite(nullptr, "/sys/devices/gone", {});
        // A null suite stands for a test outside an Orvo3 suite. Both rows expect the same
        // exception from CreateTests() and no steps left behind.
        Orvo3TestLed test(inSuite ? &suite : nullptr);
        QVERIFY_THROWS_EXCEPTION(CheckerException, test.CreateTests());
        QCOMPARE(test.NumberOfSteps(), 0);
    }
};

QTEST_MAIN(tst_Orvo3TestLed)
#include "tst_Orvo3TestLed.moc"
