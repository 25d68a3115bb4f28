/*
 * Scripts an instrument's mode list, a refusal and a dial position, runs the calibration test on
 * the bench, and compares the steps in the developer log with the expected text. Each data row is
 * one run. The settings go in before Start, so the run meets them from its first step. The harness
 * status has to agree with the text: 1 when a step failed, otherwise 0.
 */
#include "Dablo/DabloCalibration.h"
#include "DabloBench.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;

// The calibration test: one step per mode the instrument lists, and a refusal's text.
class tst_DabloCalibration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calibration_data()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("dial");
        QTest::addColumn<QString>("developer");
        QTest::newRow("all") << "SingleReflectance;SingleEmission;SingleAmbientLight"
                             << "" << 1
                             << "Reflectance calibration: Successful\nEmission calibration: "
                                "Successful\nAmbient calibration: Successful";
        // The list names ambient first, yet reflectance is expected first: the steps keep their
        // own order, not the instrument's.
        QTest::newRow("reflectance and ambient")
            << "SingleAmbientLight;SingleReflectance"
            << "" << 1 << "Reflectance calibration: Successful\nAmbient calibration: Successful";
        // The text contains SingleEmission, so an emission step is still expected, and it fails
        // because no listed mode has exactly that name.
        QTest::newRow("inside a longer word") << "XSingleEmissionX"
                                              << "" << 1
                                              << "Emission calibration: Fail (measurement mode "
                                                 "not available)";
        // A mode without a calibration gives no step at all, and the run still ends with status 0.
        QTest::newRow("none") << "ScanningReflectance"
                              << "" << 1 << "";
        QTest::newRow("the mode refused")
            << "SingleReflectance"
            << "DABLO_SetOption:MeasurementMode" << 1
            << "Reflectance calibration: Fail (option MeasurementMode refused)";
        QTest::newRow("the calibration refused") << "SingleEmission"
                                                 << "DABLO_Calibrate" << 1
                                                 << "Emission calibration: Fail (DABLO_Calibrate "
                                                    "refused)";
        QTest::newRow("the dial elsewhere") << "SingleReflectance"
                                            << "" << 2
                                            << "Reflectance calibration: Fail (wrong sensor "
                                               "position)";
    }

    void calibration()
    {
        QFETCH(QString, modes);
        QFETCH(QString, refused);
        QFETCH(int, dial);
        QFETCH(QString, developer);
        DabloBench bench;
        Korvel::Sdk::Dablo::TurnDial(bench.DabloPath(), dial);
        bench.Control().SetOption(BenchControl::cGlobal, "AvailableMeasurementModes", modes);
        if (!refused.isEmpty())
            bench.Control().SetResult(BenchControl::cGlobal, refused, DABLO_InvalidArgument);
        bench.Start({ DabloBench::Make<DabloCalibration>() });
        QVERIFY(bench.WaitFinished());
        // Keeps what follows the heading up to the first blank line, without the indent. Without a
        // blank line, indexOf gives -1 and left(-1) keeps the whole text.
        QString steps = bench.Harness().DeveloperLog().section("Calibration Test\n", 1);
        steps = steps.left(steps.indexOf("\n\n")).replace("  ", "").trimmed();
        // With no steps, the text after the heading begins with "*** ", which counts as an empty
        // list.
        QCOMPARE(steps.startsWith("*** ") ? QString() : steps, developer);
        QCOMPARE(bench.Harness().status, developer.contains("Fail") ? 1 : 0);
        // Once the mode is refused, no calibration may start in whatever mode was set before.
        if (refused == "DABLO_SetOption:MeasurementMode")
            QVERIFY(!bench.Control().Calls(BenchControl::cGlobal).contains("DABLO_Calibrate()"));
    }
};

QTEST_MAIN(tst_DabloCalibration)
#include "tst_DabloCalibration.moc"
