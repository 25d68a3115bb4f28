/*
 * Checks the lamp test, which measures a series of reflectance spots, rests ten minutes, measures
 * a second series and compares the two. The tests queue the readings beforehand and use the sheet
 * shown during the rest as the sign that the first series is over. From there they let the run
 * finish, stop it or unplug the instrument, and read the outcome from the harness and its logs.
 * Rows common to other instruments come from LampChecks, which OrvoFamily ties to this bench and
 * lamp test.
 */
#include "Orvo/NyvelDialog.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/OrvoTestLamp.h"
#include "OrvoBench.h"
#include "Support/LampChecks.h"
#include "Tests/CheckerException.h"

#include "Support/VisibleSheet.h"

#include <QtTest>

using Korvel::Utilities::Time::Timing;

namespace {

// The Orvo for the lamp rows both handheld families share.
struct OrvoFamily
{
    using Bench = OrvoBench;
    using Lamp = OrvoTestLamp;
    static QString Path() { return OrvoBench::OrvoPath(); }
};
using Checks = QuillonTest::LampChecks<OrvoFamily>;

QList<QVector<float>> Measurements(float first, float second)
{
    QList<QVector<float>> values;
    // Readings are listed in the order they are to be used: one per spot for the first series,
    // then as many for the second. Just the first of the three values differs between the series,
    // so any drift comes from it.
    for (int i = 0; i < NyvelTestReflectance::NumberOfSpots; ++i)
        values.append({ first, -0.5f, 1.25f });
    for (int i = 0; i < NyvelTestReflectance::NumberOfSpots; ++i)
        values.append({ second, -0.5f, 1.25f });
    return values;
}

NyvelDialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<NyvelDialog>(window);
}

} // namespace

class tst_OrvoTestLamp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longTermDrift_data() { Checks::DriftData(); }
    void longTermDrift() { Checks::Drift(); }

    void steps_data()
    {
        // Comes first because it declares the columns that the two rows below fill.
        Checks::StepsData();
        QTest::newRow("dual spot alone") << "DualReflectanceSpot" << 27;
        QTest::newRow("no spot") << "ReflectanceScan;Emission" << 0;
    }
    void steps() { Checks::Steps(); }
    void noDevice() { Checks::NoDevice(); }

    // Two series ten minutes apart on the sped-up clock, the second one shifted by a drift at
    // and around the limit.
    void run_data()
    {
        QTest::addColumn<float>("second");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("longTerm");
        QTest::newRow("stable lamp")
            << 95.0f << 0 << "Reflectance long-term drift test: Successful (0.000)";
        // 95.0 - 94.01 = 0.990 is a fall and the next row a rise, yet both are logged without a
        // sign: the direction of the drift doesn't matter.
        QTest::newRow("drift below the limit")
            << 94.01f << 0 << "Reflectance long-term drift test: Successful (0.990)";
        // 96.0 - 95.0 = 1.000 already fails, so the limit itself is not allowed.
        QTest::newRow("drift at the limit")
            << 96.0f << 1 << "Reflectance long-term drift test: Fail (1.000)";
    }
    void run()
    {
        QFETCH(float, second);
        QFETCH(int, status);
        QFETCH(QString, longTerm);
        OrvoBench bench;
        // Queued before the start, since the first series is measured without further input.
        bench.Control().SetNextMeasurements(
            bench.OrvoPath(), "TriStimulus", Measurements(95.0f, second));
        const auto start = Timing::NowMicroseconds();
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<OrvoTestLamp>() });
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 20000);
        QCOMPARE(Sheet(bench)->windowTitle(), "Orvo Lamp test");
        QVERIFY(bench.WaitFinished());
        // Both times come from the sped-up clock, so the full rest must have passed on it, however
        // short it was in real time.
        QVERIFY(Timing::MillisecondsSince(start) >= OrvoTestLamp::WaitSeconds * 1000);
        QCOMPARE(bench.Harness().status, status);
        const QString developer = bench.Harness().DeveloperLog();
        QCOMPARE(
            OrvoBench::Entry(developer, "Wait for 10 minutes"), "Wait for 10 minutes: Successful");
        QCOMPARE(OrvoBench::Entry(developer, "Reflectance long-term drift test"), longTerm);
        // Once per series. These counts hold for the failing row too: the spots within a series
        // are equal, so each series passes by itself and just the comparison between them fails.
        QCOMPARE(developer.count("Reflectance Spot measurement 10: Successful"), 2);
        QCOMPARE(developer.count("Lamp test: Successful"), 2);
        QCOMPARE(developer.count("Reflectance drift test: Successful (0.000)"), 2);
        // The mode stays as the test set it: no reset of 32004 after "-1".
        const QStringList calls
            = bench.Control().Calls(bench.OrvoPath()).filter("NYVEL_SetOption(32004");
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.last(), "NYVEL_SetOption(32004, -1)");
        QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
    }

    // A first series that fails its drift check ends the test before the wait.
    void unstableFirstSeries()
    {
        OrvoBench bench;
        QList<QVector<float>> values = Measurements(95.0f, 95.0f);
        // Raises the fourth of ten spots. The mean becomes 95.2, one spot lies 1.8 from it and
        // nine lie 0.2 from it, so the mean distance is (1.8 + 9 * 0.2) / 10 = 0.36. The mean of
        // the squared distances comes to 0.36 as well.
        values[3] = { 97.0f, -0.5f, 1.25f };
        bench.Control().SetNextMeasurements(bench.OrvoPath(), "TriStimulus", values);
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<OrvoTestLamp>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        const QString developer = bench.Harness().DeveloperLog();
        QCOMPARE(OrvoBench::Entry(developer, "Reflectance drift test"),
            "Reflectance drift test: Fail (0.360)");
        QVERIFY(!developer.contains("Wait for 10 minutes"));
    }

    // A stop during the rest ends it at once: the title and " (Aborted)", no verdict.
    void stopDuringTheWait()
    {
        OrvoBench bench;
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<OrvoTestLamp>() });
        // The sheet marks the start of the rest; a stop before it would end a different step.
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 20000);
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 2);
        QVERIFY(bench.Harness().UserLog().contains("\n  Wait for 10 minutes (Aborted)\n"));
        QVERIFY(bench.Harness().DeveloperLog().contains("\n  Wait for 10 minutes (Aborted)\n"));
        QVERIFY(!bench.Harness().DeveloperLog().contains("long-term drift"));
    }

    // Pulled out during the rest: the wait ends at once with the disconnection texts.
    void unpluggedDuringTheWait()
    {
        OrvoBench bench;
        const QString orvo
            = OrvoBench::Bus().AddInstrument(1, "1-3", OrvoBench::Bus().Root(), "1000777");
        // The path has to be passed here, otherwise the run would use the bench's default Orvo and
        // not notice the removal.
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<OrvoTestLamp>() }, orvo);
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 20000);
        const auto unplugged = Timing::NowMicroseconds();
        OrvoBench::Bus().Remove(orvo);
        QVERIFY(bench.WaitFinished());
        // An upper bound this time: less than a full rest after the removal proves that the wait
        // was cut short.
        QVERIFY(Timing::MillisecondsSince(unplugged) < OrvoTestLamp::WaitSeconds * 1000);
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Wait for 10 minutes"),
            "Wait for 10 minutes: Fail (device disconnected)");
    }
};

QTEST_MAIN(tst_OrvoTestLamp)
#include "tst_OrvoTestLamp.moc"
