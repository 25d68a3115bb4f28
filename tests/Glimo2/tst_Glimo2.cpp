#include "Glimo2/Glimo2.h"
#include "Glimo2/Glimo2SingleTest.h"
#include "Glimo2/Glimo2Suite.h"
#include "Sdk/Cadro/CadroControl.h"
#include "Sdk/Cadro/CadroSDK.h"
#include "Tests/CheckerException.h"
#include "Tests/TestIntro.h"
#include "Utilities/USB/USBDeviceType.h"

#include "tests/Sdk/SimulatedBus.h"
#include <QSettings>
#include <QTemporaryDir>

#include <QTest>
#include <cmath>
#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using namespace Korvel::Sdk::Cadro;

namespace {

QString OpenError(Glimo2& glimo)
{
    try {
        glimo.Open();
    } catch (const CheckerException& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

class GlimoTest : public Glimo2SingleTest
{
public:
    using Glimo2SingleTest::Glimo2SingleTest;
    bool AllowsRetry() const override { return false; }
    void CreateTests() override { }
};

} // namespace

// One colorimeter on the bus, settings in a folder of their own.
class tst_Glimo2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        bed = std::make_unique<SimulatedBus>();
        path = bed->AddInstrument(
            Korvel::Utilities::USB::cUSB_Glimo2, "1-1", bed->Root(), "1000007");
    }

    void init()
    {
        Control().Reset();
        QSettings().clear();
    }

    void openChoosesTheEdition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("nimo");
        QTest::newRow("standard") << "Standard" << false;
        QTest::newRow("nimo") << "Nimo" << true;
    }

    // The first access code opens the standard instrument; only the Nimo edition takes the
    // second one.
    void openChoosesTheEdition()
    {
        QFETCH(QString, edition);
        QFETCH(bool, nimo);
        Control().SetKnob(path, cKnobEdition, edition);
        Glimo2 glimo;
        QCOMPARE(OpenError(glimo), QString());
        QCOMPARE(glimo.IsNimoDevice(), nimo);
        QCOMPARE(glimo.GetFirmware(), QStringLiteral("2.10"));
        QCOMPARE(glimo.GetDevicePath(), path);
        QCOMPARE(glimo.GetSerial(), QStringLiteral("1000007"));
        const int opens = Control().CallNames(BenchControl::cGlobal).count("cadroOpenUSBChromaPW");
        QCOMPARE(opens, nimo ? 2 : 1);
    }

    // The codes come from the settings; a refused open names the SDK's code of the second try
    // and never a code itself.
    void refusedOpenNamesTheCodeOnly()
    {
        QSettings().setValue(Glimo2::cAccessCodeSetting, "abcd");
        QSettings().setValue(Glimo2::cNimoAccessCodeSetting, "wxyz");
        Glimo2 glimo;
        const QString error = OpenError(glimo);
        QCOMPARE(error, QStringLiteral("Can't open Glimo2 (code %1)").arg(cadroErrorAccessCode));
        QVERIFY(!glimo.IsNimoDevice());
        for (const QString& call : Control().Calls(BenchControl::cGlobal)) {
            QVERIFY(!call.contains(QLatin1String("abcd")));
            QVERIFY(!call.contains(QLatin1String("wxyz")));
        }
    }

    // A firmware text that fills its whole buffer is taken without reading past it.
    void fullFirmwareBuffer()
    {
        Control().SetKnob(path, cKnobFirmware, "12345678");
        Glimo2 glimo;
        glimo.Open();
        QCOMPARE(glimo.GetFirmware(), QStringLiteral("12345678"));
    }

    void calibrate_data()
    {
        QTest::addColumn<QString>("functions");
        QTest::addColumn<bool>("lcd");
        QTest::addColumn<QStringList>("calls");
        const QStringList dark
            = { "cadroSelectCalibration", "cadroSupportsFunction", "cadroSetDarkCurrentEx" };
        const QStringList crt = { "cadroSelectCalibration", "cadroSupportsFunction",
            "cadroSupportsFunction", "cadroMeasMonFreqAndSetIntTime" };
        const QStringList selectOnly
            = { "cadroSelectCalibration", "cadroSupportsFunction", "cadroSupportsFunction" };
        QTest::newRow("dark current, LCD") << "1,3,4" << true << dark;
        QTest::newRow("dark current, CRT") << "1,3,4" << false << dark;
        QTest::newRow("refresh rate, CRT") << "3" << false << crt;
        QTest::newRow("refresh rate, LCD") << "3" << true << selectOnly;
        QTest::newRow("neither, CRT") << "" << false << selectOnly;
    }

    void calibrate()
    {
        QFETCH(QString, functions);
        QFETCH(bool, lcd);
        QFETCH(QStringList, calls);
        Control().SetKnob(path, cKnobFunctions, functions);
        Glimo2 glimo;
        glimo.Open();
        Control().ClearCalls(BenchControl::cGlobal);
        glimo.Calibrate(lcd);
        QCOMPARE(Control().CallNames(BenchControl::cGlobal), calls);
    }

    void calibrationFailures_data()
    {
        QTest::addColumn<QString>("functions");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("screen type") << "1"
                                     << "cadroSelectCalibration" << -7 << "ScreenType (code -7)";
        QTest::newRow("dark current")
            << "1"
            << "cadroSetDarkCurrentEx" << -8 << "calibration failed with code -8";
        QTest::newRow("no refresh rate")
            << "3"
            << "cadroMeasMonFreqAndSetIntTime" << -200 << "could not measure refresh rate of CRT";
        QTest::newRow("refresh rate")
            << "3"
            << "cadroMeasMonFreqAndSetIntTime" << -9 << "calibration failed with code -9";
    }

    void calibrationFailures()
    {
        QFETCH(QString, functions);
        QFETCH(QString, call);
        QFETCH(int, code);
        QFETCH(QString, message);
        Control().SetKnob(path, cKnobFunctions, functions);
        Glimo2 glimo;
        glimo.Open();
        Control().SetResult(BenchControl::cGlobal, call, std::uint32_t(code));
        try {
            glimo.Calibrate(false);
            QFAIL("no exception");
        } catch (const CheckerException& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    // Y, x, y from the instrument become X, Y, Z.
    void measurementInXYZ()
    {
        Control().SetNextMeasurements(
            path, "Yxy", { { 100.0f, 0.3f, 0.5f }, { 10.0f, 0.3f, 0.0f } });
        Glimo2 glimo;
        glimo.Open();
        const QVector<float> xyz = glimo.TriggerMeasurement();
        QCOMPARE(xyz.size(), 3);
        QCOMPARE(xyz[0], float(0.3 * (100.0 / 0.5)));
        QCOMPARE(xyz[1], 100.0f);
        QCOMPARE(xyz[2], float((1.0 - 0.3 - 0.5) * (100.0 / 0.5)));
        const QVector<float> zeroY = glimo.TriggerMeasurement();
        QVERIFY(!std::isfinite(zeroY[0]) && !std::isfinite(zeroY[2]));
        Control().SetResult(BenchControl::cGlobal, "cadroAutoMeasureYxy", std::uint32_t(-4));
        QVERIFY_THROWS_EXCEPTION(CheckerException, glimo.TriggerMeasurement());
    }

    // The suite lends its colorimeter to its tests until its tear-down, which closes it.
    void suiteOwnsTheColorimeter()
    {
        Glimo2Suite suite(nullptr, path);
        GlimoTest test(QString(), QString(), &suite);
        QVERIFY(!test.GetGlimo2());
        suite.SetupSuite();
        QCOMPARE(suite.NumberOfTests(), 1);
        QVERIFY(dynamic_cast<TestIntro*>(suite.GetTest(0).get()));
        QVERIFY(test.GetGlimo2());
        test.GetGlimo2()->Open();
        Control().ClearCalls(BenchControl::cGlobal);
        suite.TearDownSuite();
        QVERIFY(!test.GetGlimo2());
        QCOMPARE(
            Control().CallNames(BenchControl::cGlobal), QStringList({ "cadroCloseCalibrator" }));
        QCOMPARE(Glimo2Suite::UsbConnectionNames(), QStringList({ path }));
        QCOMPARE(Glimo2Suite::SDKVersion(), QStringLiteral("4.6.2"));
    }

private:
    QTemporaryDir settingsDir;
    std::unique_ptr<SimulatedBus> bed;
    QString path;
};

QTEST_GUILESS_MAIN(tst_Glimo2)
#include "tst_Glimo2.moc"
