/*
 * Checks how the measurement modes an instrument reports decide which tests its suite holds. A row
 * scripts the mode list on the bench, SetupSuite fills the suite, and the developer names are
 * compared in order: five fixed tests, then reflectance and emission where their modes are
 * offered. The last test covers a suite before its setup and the single call its teardown makes.
 */
#include "Dablo/DabloSuite.h"
#include "DabloBench.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;

// Which tests the suite lists for the instrument's measurement modes.
class tst_DabloSuite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tests_data()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QStringList>("tests");
        const QStringList fixed { "General Information", "Instrument Information",
            "Button and Sensor Position Test", "Measurement Test", "Calibration Test" };
        QTest::newRow("both") << "SingleReflectance;SingleEmission;ScanningReflectance"
                              << fixed + QStringList { "Reflectance test", "Emission" };
        QTest::newRow("neither") << "SingleAmbientLight" << fixed;
        QTest::newRow("emission only") << "SingleEmission" << fixed + QStringList { "Emission" };
        // Mode names match by exact case, so these two add nothing.
        QTest::newRow("other letter case") << "singlereflectance;SINGLEEMISSION" << fixed;
        QTest::newRow("no answer") << "" << fixed;
    }

    void tests()
    {
        QFETCH(QString, modes);
        QFETCH(QStringList, tests);
        DabloBench bench;
        bench.Control().SetOption(BenchControl::cGlobal, "AvailableMeasurementModes", modes);
        DabloSuite suite(&bench, DabloBench::DabloPath());
        // The mode list has to be scripted by now, and the names are read only after this call.
        suite.SetupSuite();
        QStringList names;
        for (int i = 0; i < suite.NumberOfTests(); ++i)
            names.append(suite.GetTest(i)->GetDeveloperName());
        QCOMPARE(names, tests);
    }

    void defaults()
    {
        DabloBench bench;
        DabloSuite suite(&bench, DabloBench::DabloPath());
        QVERIFY(suite.IsWhiteDevice());
        QCOMPARE(suite.GetChipID(), QString());
        QCOMPARE(DabloSuite::UsbConnectionNames(), QStringList { DabloBench::DabloPath() });
        // Drops the calls recorded so far, so that the comparison below sees the teardown's alone.
        bench.Control().ClearCalls(BenchControl::cGlobal);
        suite.TearDownSuite();
        QCOMPARE(bench.Control().Calls(BenchControl::cGlobal),
            QStringList { "DABLO_SetOption(Reset, All)" });
    }
};

QTEST_MAIN(tst_DabloSuite)
#include "tst_DabloSuite.moc"
