/*
 * Runs the reflectance test on a simulated bench once per scripted row and compares the log entry
 * of the deciding step with the expected text. A row may script the measured spots, refuse one SDK
 * function, limit the offered modes or shorten the scan, and all of this is set on the bench
 * before the test starts. After the run the recorded SDK calls and the log show where the test
 * stopped and that two instrument options were put back.
 */
#include "Dablo/DabloReflectance.h"
#include "DabloBench.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
namespace DabloSdk = Korvel::Sdk::Dablo;
using Spots = QList<QVector<float>>;

namespace {

// Twenty spots of L* lightness, with a*, b* spread around 0 by the given steps.
Spots Twenty(float lightness, float aStep = 0.0f, float bStep = 0.0f)
{
    // Even spots lie at the base values and odd ones a step away, and lightness alternates by 0.01
    // as well. Ten of each give a sample deviation of sqrt(20 * 0.25 / 19) = 0.513 steps, so the
    // 0.01 shows up in the log as 0.005.
    Spots spots;
    for (int i = 0; i < 20; ++i)
        spots.append({ lightness + (i % 2) * 0.01f, (i % 2) * aStep, (i % 2) * bStep });
    return spots;
}

} // namespace

// The reflectance test over scripted spots and SDK answers: the failing step and its line.
class tst_DabloReflectance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reflectance_data()
    {
        QTest::addColumn<Spots>("spots");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("modes");
        // -1 leaves the bench's own sample count, which the healthy row shows to be 300.
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        // Calls of the refused function that the SDK answers first.
        QTest::addColumn<int>("passing");

        const QString all = "SingleReflectance;ScanningReflectance";
        QTest::newRow("healthy") << Spots() << "" << all << -1 << "Reflectance scan"
                                 << "Reflectance scan: Successful (Samples: 300)" << 0;
        QTest::newRow("no scan") << Spots() << ""
                                 << "SingleReflectance" << -1 << "Reflectance drift"
                                 << "Reflectance drift: Successful" << 0;
        // The limit of 30 is exclusive: the darkest spot here is 30.0001 and passes, while the
        // next row's, at exactly 30, fails the check.
        QTest::newRow("bright spots")
            << Twenty(30.0001f) << "" << all << -1 << "Check measurement result"
            << "Check measurement result: Successful(IT = 12.8)" << 0;
        QTest::newRow("a spot of L* 30")
            << Twenty(30.0f) << "" << all << -1 << "Check measurement result"
            << "Check measurement result: Fail(IT = 12.8)" << 0;
        // Values that alternate by a step deviate by 0.513 steps.
        QTest::newRow("b* drifts")
            << Twenty(90.0f, 0.0f, 0.25f) << "" << all << -1 << "Reflectance drift"
            << "Reflectance drift: Fail (0.005 0.000 0.128)" << 0;
        // 0.24 * 0.513 = 0.123 in a* already fails, and the entry ends there, without a figure for
        // b*.
        QTest::newRow("a* drifts")
            << Twenty(90.0f, 0.24f, 0.0f) << "" << all << -1 << "Reflectance drift"
            << "Reflectance drift: Fail (0.005 0.123)" << 0;
        QTest::newRow("the observer refused")
            << Spots() << "DABLO_SetOption:Colorimetric.Observer" << all << -1 << "Reflectance spot"
            << "Reflectance spot: Fail (option Colorimetric.Observer refused)" << 0;
        QTest::newRow("a measurement refused")
            << Spots() << "DABLO_TriggerMeasurement" << all << -1 << "Measurement 1"
            << "Measurement 1: Fail (DABLO_TriggerMeasurement "
               "refused)"
            << 0;
        QTest::newRow("the tristimulus values refused")
            << Spots() << "DABLO_GetTriStimulus" << all << -1 << "Measurement 1"
            << "Measurement 1: Fail (DABLO_GetTriStimulus refused)" << 0;
        // The spots' mode is set first.
        QTest::newRow("the scanning mode refused")
            << Spots() << "DABLO_SetOption:MeasurementMode" << all << -1 << "Reflectance scan"
            << "Reflectance scan: Fail (option MeasurementMode refused)" << 1;
        // The twenty spots take the first twenty triggers, so the refusal hits the twenty-first,
        // which is the scan's.
        QTest::newRow("the scan refused")
            << Spots() << "DABLO_TriggerMeasurement" << all << -1 << "Reflectance scan"
            << "Reflectance scan: Fail (DABLO_TriggerMeasurement refused)" << 20;
        QTest::newRow("299 samples") << Spots() << "" << all << 299 << "Reflectance scan"
                                     << "Reflectance scan: Fail (Samples: 299)" << 0;
    }

    void reflectance()
    {
        QFETCH(Spots, spots);
        QFETCH(QString, refused);
        QFETCH(QString, modes);
        QFETCH(int, samples);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(int, passing);
        DabloBench bench;
        bench.Control().SetOption(BenchControl::cGlobal, "AvailableMeasurementModes", modes);
        bench.Control().SetNextMeasurements(bench.DabloPath(), DabloSdk::cTriStimulusKind, spots);
        // The refusal comes once, after the given number of answered calls, so later calls of the
        // same function succeed again.
        if (!refused.isEmpty())
            bench.Control().SetResult(BenchControl::cGlobal, refused, DABLO_CommunicationError,
                Korvel::Sdk::Bench::Repeat::Once, passing);
        if (samples >= 0)
            bench.Control().SetKnob(bench.DabloPath(), DabloSdk::cKnobScanSamples, samples);
        bench.Start({ DabloBench::Make<DabloReflectance>() });
        QVERIFY(bench.WaitFinished());
        const QString log = bench.Harness().DeveloperLog();
        QCOMPARE(DabloBench::Entry(log, title), developer);
        // One failed step makes the whole run fail, so the status follows from the expected entry.
        QCOMPARE(bench.Harness().status, developer.contains("Fail") ? 1 : 0);
        const QStringList calls = bench.Control().Calls(BenchControl::cGlobal);
        // The observer is set before the colour space, so its refusal must keep the colour space
        // from being set at all.
        if (refused.endsWith("Observer"))
            QVERIFY(calls.filter("ColorSpaceDescription.Type").isEmpty());
        // Restored after the test, whatever happened.
        QCOMPARE(calls.filter("IgnoreSensorPosition").last(),
            "DABLO_SetOption(IgnoreSensorPosition, no)");
        QCOMPARE(calls.filter("MeasurementCountedScanCount").last(),
            "DABLO_SetOption(MeasurementCountedScanCount, 0)");
        // The first refused measurement ends the series.
        if (title == "Measurement 1")
            QVERIFY(!log.contains("Measurement 2"));
        if (modes == "SingleReflectance")
            QVERIFY(!log.contains("Reflectance scan"));
        // Whether the scan passes or fails, it comes after all twenty spots, so the last of them
        // is in the log.
        if (developer.startsWith("Reflectance scan"))
            QVERIFY(log.contains("  Measurement 20: Successful (L="));
    }
};

QTEST_MAIN(tst_DabloReflectance)
#include "tst_DabloReflectance.moc"
