/*
 * Runs Glimo2DeviceInfo inside a suite on the bench and compares the exit status, the log title
 * and the lines of the two logs with each row's expectations. The user log stays brief, while the
 * developer log adds the device path on success and the SDK's error text on failure. Each row
 * builds its own GlimoBench, adjusts the settings and the simulation, then starts the suite and
 * waits for its end before reading the logs.
 */
#include "Glimo2/Glimo2.h"
#include "Glimo2/Glimo2DeviceInfo.h"
#include "GlimoBench.h"
#include "Sdk/Cadro/CadroSDK.h"
#include "Tests/TestExitStatus.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;

// The information test on simulated colorimeters of each version and edition.
class tst_Glimo2DeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Redirects QSettings() into the temporary folder before init clears it, so the user's own
    // settings stay untouched.
    void initTestCase()
    {
        QVERIFY(mSettings.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mSettings.path());
    }
    // Keeps one row's access code from reaching the next. The simulation needs no reset here,
    // because the GlimoBench constructor does that.
    void init() { QSettings().clear(); }

    // The user and developer columns list only the lines to check, not the whole log. In a
    // developer line %1 stands for the device path, and refusal is an SDK code as text, empty for
    // none.
    void entries_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("nimoCode");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("status");
        // The firmware text the colorimeter gives; null for its own.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QStringList>("developer");

        QTest::newRow("version 2")
            << GlimoBench::VersionTwo << QString() << QString() << int(Quillon::TestPass)
            << QString()
            << QStringList { "Connection: Successful", "Serial number: 7000031", "Firmware: 2.10",
                   "Device type: Glimo (Version 2)",
                   "Measurement Modes: [Emission, Ambient Light]" }
            << QStringList { "Connection: Successful (%1)", "Serial number: 7000031",
                   "Firmware: 2.10", "Device type: Glimo (Version 2)",
                   "Measurement Modes: [Emission, Ambient Light]" };
        QTest::newRow("Nimo, version 1")
            << GlimoBench::NimoVersionOne << QString() << QString() << int(Quillon::TestPass)
            << QString()
            << QStringList { "Serial number: 7000038", "Firmware: 1.07",
                   "Device type: Glimo Nimo (Version 1)", "Measurement Modes: [Emission]" }
            << QStringList { "Serial number: 7000038", "Firmware: 1.07",
                   "Device type: Glimo Nimo (Version 1)", "Measurement Modes: [Emission]" };
        QTest::newRow("decimal serial")
            << "0700042" << QString() << QString() << int(Quillon::TestPass) << QString()
            << QStringList { "Serial number: 700042" } << QStringList { "Serial number: 700042" };
        // Logged as it is: the title and the separator alone.
        QTest::newRow("empty firmware text")
            << GlimoBench::VersionTwo << QString() << QString() << int(Quillon::TestPass) << ""
            << QStringList { "Firmware: " } << QStringList { "Firmware: " };
        // Neither code opens it: the run ends at once, with the second try's code.
        QTest::newRow("codes refused")
            << GlimoBench::NimoVersionOne << "Nm3y" << QString() << int(Quillon::TestFail)
            << QString() << QStringList { "Connection: Fail (Unsupported Glimo2)" }
            << QStringList { "Connection: Fail (Unsupported Glimo2: Can't open Glimo2 (code -3))" };
        // The forced code answers both tries, so the second try's code, the one reported, is -12
        // and not the access code error of the row above.
        QTest::newRow("open refused")
            << GlimoBench::VersionTwo << QString() << "-12" << int(Quillon::TestFail) << QString()
            << QStringList { "Connection: Fail (Unsupported Glimo2)" }
            << QStringList {
                   "Connection: Fail (Unsupported Glimo2: Can't open Glimo2 (code -12))"
               };
    }

    // Every line of a run, as the colorimeter answered; the serial names the log.
    void entries()
    {
        QFETCH(QString, serial);
        QFETCH(QString, nimoCode);
        QFETCH(QString, refusal);
        QFETCH(int, status);
        QFETCH(QString, firmware);
        QFETCH(QStringList, user);
        QFETCH(QStringList, developer);
        // Comes before the lines that shape the simulation, since its constructor clears the bus
        // and resets the control, which would discard them.
        GlimoBench bench(serial);
        if (!nimoCode.isEmpty())
            QSettings().setValue(Glimo2::cNimoAccessCodeSetting, nimoCode);
        // Repeat::Always is needed because a refused open is tried a second time with the other
        // code.
        if (!refusal.isEmpty())
            GlimoBench::Control().SetResult(BenchControl::cGlobal, "cadroOpenUSBChromaPW",
                std::uint32_t(refusal.toInt()), Repeat::Always);
        // Tests for null, not for empty: an empty text is a case of its own and must reach the
        // knob.
        if (!firmware.isNull())
            GlimoBench::Control().SetKnob(
                bench.Path(), Korvel::Sdk::Cadro::cKnobFirmware, QString(firmware));
        bench.Start({ GlimoBench::Make<Glimo2DeviceInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, status);
        // The text before the first colon is the title under which the entry is looked up:
        // "Firmware: 2.10" is found as "Firmware" and then compared whole. Later colons, as in the
        // refusal lines, do not matter.
        for (const QString& line : user)
            QCOMPARE(bench.UserEntry(line.section(':', 0, 0)), line);
        for (const QString& line : developer)
            QCOMPARE(bench.DeveloperEntry(line.section(':', 0, 0)), line.arg(bench.Path()));
        const bool passed = status == int(Quillon::TestPass);
        // A serial is known exactly when the run passed; after a refused open the suite has none
        // and the developer log must not mention one.
        QCOMPARE(bench.Suite()->GetSerial().isEmpty(), !passed);
        QCOMPARE(bench.Harness().DeveloperLog().contains("Serial number"), passed);
        // The title carries no edition: a Nimo with serial 7000038 is also logged as "Glimo
        // 7000038".
        if (passed)
            QCOMPARE(bench.Harness().title, "Glimo " + bench.Suite()->GetSerial());
    }

private:
    QTemporaryDir mSettings;
};

// The bench puts the suite under a window, so a full GUI application is needed.
QTEST_MAIN(tst_Glimo2DeviceInfo)
#include "tst_Glimo2DeviceInfo.moc"
