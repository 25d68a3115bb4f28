/*
 * Runs the information test over scripted SDK options and checks what one run leaves in three
 * places: the lines of both logs, the values held by the suite (serial number, chip id, housing
 * colour) and the harness title. Options a row doesn't name keep the bench's own values. A
 * separate case refuses the connection and checks that the suite is left with its defaults.
 */
#include "Dablo/DabloDeviceInfo.h"
#include "DabloBench.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using Options = QMap<QString, QString>;

// The information test over scripted option values: its lines and what it hands to the suite.
class tst_DabloDeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The title picks the log line to compare. The user and developer texts are separate columns
    // because the two logs can word the same value differently.
    void info_data()
    {
        QTest::addColumn<Options>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<bool>("white");

        QTest::newRow("the serial number") << Options() << "Serial number"
                                           << "Serial number: 5000124"
                                           << "Serial number: 5000124" << true;
        // The user log shows readable names, such as "Reflectance Scan" for ScanningReflectance,
        // while the developer log keeps the SDK's names.
        QTest::newRow("all four modes")
            << Options({ { "AvailableMeasurementModes",
                   "SingleReflectance;SingleEmission;SingleAmbientLight;ScanningReflectance" } })
            << "Measurement Modes"
            << "Measurement Modes: [Reflectance, Emission, Ambient Light, Reflectance Scan]"
            << "Measurement Modes: [SingleReflectance, SingleEmission, SingleAmbientLight, "
               "ScanningReflectance]"
            << true;
        // An empty list still gets its line, with empty brackets, and doesn't fail the test.
        QTest::newRow("no modes") << Options({ { "AvailableMeasurementModes", "" } })
                                  << "Measurement Modes"
                                  << "Measurement Modes: []"
                                  << "Measurement Modes: []" << true;
        // An unknown mode isn't dropped: its raw name appears in both logs, next to the translated
        // ones.
        QTest::newRow("a mode it does not know")
            << Options({ { "AvailableMeasurementModes", "SingleEmission;Sparkle" } })
            << "Measurement Modes"
            << "Measurement Modes: [Emission, Sparkle]"
            << "Measurement Modes: [SingleEmission, Sparkle]" << true;
        // The entry lookup covers just the "Firmware" line. The three values below it are checked
        // at the end of info().
        QTest::newRow("the calibration data")
            << Options({ { "VersionString", "1.2" }, { "Version", "7" },
                   { "ProductionNumber", "P1" }, { "CalibrationIntegrationTime", "9.5" } })
            << "Firmware"
            << "Firmware: 1.2"
            << "Firmware: 1.2" << true;
        // Only this row expects a black housing. The white column is compared with the suite's
        // IsWhiteDevice().
        QTest::newRow("the Lirra: black") << Options({ { "IsLirra", "yes" } }) << "Supplier"
                                          << "Supplier: Korvel"
                                          << "Supplier: Korvel" << false;
        // The comparison is case-sensitive, so "Yes" leaves the device white.
        QTest::newRow("Yes is not yes") << Options({ { "IsLirra", "Yes" } }) << "Supplier"
                                        << "Supplier: Korvel"
                                        << "Supplier: Korvel" << true;
        QTest::newRow("no edition: white") << Options({ { "IsLirra", "" } }) << "Supplier"
                                           << "Supplier: Korvel"
                                           << "Supplier: Korvel" << true;
        // A missing serial number isn't a failure: the line stays with an empty value, the status
        // is 0 and the harness title is plain "Dablo".
        QTest::newRow("no serial number") << Options({ { "SerialNumber", "" } }) << "Serial number"
                                          << "Serial number: "
                                          << "Serial number: " << true;
    }

    void info()
    {
        QFETCH(Options, options);
        QFETCH(QString, title);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        QFETCH(bool, white);
        DabloBench bench;
        // The options must be in place before Start, since the test reads them during the run.
        for (auto option = options.cbegin(); option != options.cend(); ++option)
            bench.Control().SetOption(BenchControl::cGlobal, option.key(), option.value());
        bench.Start({ DabloBench::Make<DabloDeviceInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(DabloBench::Entry(bench.Harness().UserLog(), title), user);
        QCOMPARE(DabloBench::Entry(bench.Harness().DeveloperLog(), title), developer);
        QCOMPARE(bench.Suite()->IsWhiteDevice(), white);
        // The default applies only if the row doesn't set the key. A row that sets it to "" yields
        // "", which is what the suite must then hold.
        const QString serial = options.value("SerialNumber", "5000124");
        QCOMPARE(bench.Suite()->GetSerial(), serial);
        QCOMPARE(bench.Harness().title, serial.isEmpty() ? "Dablo" : "Dablo " + serial);
        // The expected chip id is asked from the SDK itself, so no row has to repeat the bench's
        // value.
        QCOMPARE(bench.Suite()->GetChipID(), QString::fromUtf8(DABLO_GetOption("ChipId")));
        // Matching the four lines as one block also checks their order and the two-space indent of
        // the last three.
        if (title == "Firmware")
            QVERIFY(bench.Harness().DeveloperLog().contains(
                "Firmware: 1.2\n  Calibration Data Version: 7\n  Calibration Production "
                "Number: P1\n  Calibration Integration Time: 9.5\n"));
    }

    // No instrument answering: one failed line with the SDK's error, logged once, and the run
    // ends with the suite's defaults.
    void noInstrument()
    {
        DabloBench bench;
        // The refusal is set before Start so that the test meets it when it checks the connection.
        bench.Control().SetResult(
            BenchControl::cGlobal, "DABLO_IsConnected", DABLO_DeviceNotConnected);
        bench.Start({ DabloBench::Make<DabloDeviceInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        const QString developer = bench.Harness().DeveloperLog();
        QCOMPARE(DabloBench::Entry(developer, "Connection"),
            "Connection: Fail (DABLO_IsConnected refused - 2)");
        // Exactly one failure in the whole log shows that the later steps don't report the same
        // error again.
        QCOMPARE(developer.count(": Fail"), 1);
        QVERIFY(!developer.contains("Serial number"));
        // Nothing was read from the instrument, so the suite must still say white and have no chip
        // id.
        QVERIFY(bench.Suite()->IsWhiteDevice());
        QCOMPARE(bench.Suite()->GetChipID(), QString());
    }
};

QTEST_MAIN(tst_DabloDeviceInfo)
#include "tst_DabloDeviceInfo.moc"
