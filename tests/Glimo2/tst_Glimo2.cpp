/*
 * Runs the Glimo2 class directly against one simulated colorimeter and compares its answers, its
 * exception texts and, in several tests, the exact SDK calls that the simulation recorded. A
 * typical test shapes the simulation first, through results set under cGlobal and knobs set under
 * the instrument's path, then opens a Glimo2 and compares. The functions ending in _data hold the
 * cases for the test of the same name. Since init replugs the instrument, resets the control and
 * clears the settings before each case, a test need not undo what it changed.
 */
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
#include <limits>
#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using namespace Korvel::Sdk::Cadro;

namespace {

// The text of the CheckerException that the call throws; empty when it throws none.
template <class Call> QString ErrorOf(Call call)
{
    // Only CheckerException is turned into text; another exception type passes through and fails
    // the test in Qt Test itself.
    try {
        call();
    } catch (const CheckerException& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// A test with no steps of its own, enough to ask GetGlimo2 what the suite lends at a given moment.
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
    // Must succeed before init runs: init clears QSettings(), which would wipe the user's real
    // settings if format and path did not point into the temporary folder. When the QVERIFY fails,
    // Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        bed = std::make_unique<SimulatedBus>();
    }

    // Qt Test calls this before each data row, not just once per function. Plug also renews path,
    // the key under which the tests set their knobs.
    void init()
    {
        Plug("7000031");
        Control().Reset();
        QSettings().clear();
    }

    // The number column is what GetSerial must return, which may differ from the serial plugged
    // in. In these rows ambient support goes with firmware 2.10, not with the edition: the Nimo of
    // version 2 has both.
    void openAnswersAsItsSerialSays_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("nimo");
        QTest::addColumn<bool>("ambient");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("number");
        QTest::newRow("version 2") << "7000031" << false << true << "2.10"
                                   << "7000031";
        QTest::newRow("version 1") << "7000035" << false << false << "1.07"
                                   << "7000035";
        QTest::newRow("Nimo, version 1") << "7000038" << true << false << "1.07"
                                         << "7000038";
        QTest::newRow("Nimo, version 2") << "7000039" << true << true << "2.10"
                                         << "7000039";
        // The serial is read back as a number, so 0700042 comes out as 700042.
        QTest::newRow("leading zeros") << "0700042" << false << true << "2.10"
                                       << "700042";
    }

    // The first access code opens the standard instrument; only the Nimo edition takes the
    // second one.
    void openAnswersAsItsSerialSays()
    {
        QFETCH(QString, serial);
        QFETCH(bool, nimo);
        QFETCH(bool, ambient);
        QFETCH(QString, firmware);
        QFETCH(QString, number);
        // Replaces the instrument that init plugged in, and must come before Open.
        Plug(serial);
        Glimo2 glimo;
        QCOMPARE(ErrorOf([&] { glimo.Open(); }), QString());
        QCOMPARE(glimo.IsNimoDevice(), nimo);
        QCOMPARE(glimo.SupportsAmbient(), ambient);
        QCOMPARE(glimo.GetFirmware(), firmware);
        QCOMPARE(glimo.GetDevicePath(), path);
        QCOMPARE(glimo.GetSerial(), number);
        const QStringList calls = Control().Calls(BenchControl::cGlobal);
        QCOMPARE(calls.first(), QStringLiteral("cadroSetVendorProduct(61920, 7)"));
        // A Nimo refuses the first code, so its open takes two tries; a standard instrument is
        // opened by the first. The surrounding checks fix the ends of the sequence: vendor and
        // product are set before anything else, and the serial number is read last.
        QCOMPARE(calls.count("cadroOpenUSBChromaPW()"), nimo ? 2 : 1);
        QCOMPARE(calls.last(), QStringLiteral("cadroGetCalibratorSerialNumber()"));
    }

    void accessCodesAreSettings_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nimoCode");
        QTest::addColumn<QString>("error");
        const QString refused = QStringLiteral("Can't open Glimo2 (code %1)");
        // Four bytes long, so it counts as a code, is tried and gets refused. The other rows
        // expect no error, because the default replaces the malformed setting.
        QTest::newRow("both wrong") << "abcd"
                                    << "wxyz" << refused.arg(cadroErrorAccessCode);
        // Not four bytes: not a code, the default stands.
        QTest::newRow("too short") << "Qk7"
                                   << "wxyz" << QString();
        QTest::newRow("too long") << "Qk7wQ"
                                  << "wxyz" << QString();
        // Four characters by count, but the euro sign lies above 0xFF, so a check of the length
        // alone would wrongly let it through.
        QTest::newRow("not 8-bit") << QString::fromUtf8("Qk7\u20ac") << "wxyz" << QString();
    }

    // The codes come from the settings; a refused open names the SDK's code of the second try
    // and never a code itself, nor does any call record.
    void accessCodesAreSettings()
    {
        QFETCH(QString, code);
        QFETCH(QString, nimoCode);
        QFETCH(QString, error);
        QSettings().setValue(Glimo2::cAccessCodeSetting, code);
        QSettings().setValue(Glimo2::cNimoAccessCodeSetting, nimoCode);
        Glimo2 glimo;
        const QString thrown = ErrorOf([&] { glimo.Open(); });
        QCOMPARE(thrown, error);
        QVERIFY(!glimo.IsNimoDevice());
        // The default code is searched for as well, because it is the one in use whenever the
        // setting is malformed.
        for (const QString& secret : { code, nimoCode, QStringLiteral("Qk7w") }) {
            QVERIFY(!thrown.contains(secret));
            for (const QString& call : Control().Calls(BenchControl::cGlobal))
                QVERIFY2(!call.contains(secret), qPrintable(call));
        }
    }

    // A refused first code and a refused second one: the text carries the second code, and
    // the firmware of an earlier open stays.
    void refusedOpenKeepsTheFirmware()
    {
        Glimo2 glimo;
        glimo.Open();
        // The two tries fail with different codes: -11 is forced on the first, while the second is
        // refused by the simulation for its wrong code. The expected text therefore shows which of
        // the two is reported.
        Control().SetResult(BenchControl::cGlobal, "cadroOpenUSBChromaPW", std::uint32_t(-11));
        QSettings().setValue(Glimo2::cNimoAccessCodeSetting, "wxyz");
        QCOMPARE(ErrorOf([&] { glimo.Open(); }),
            QStringLiteral("Can't open Glimo2 (code %1)").arg(cadroErrorAccessCode));
        // Still the text read by the first, successful Open.
        QCOMPARE(glimo.GetFirmware(), QStringLiteral("2.10"));
    }

    // Texts that fill their whole buffer are taken whole, and no further.
    void fullBuffers()
    {
        Control().SetKnob(path, cKnobFirmware, "12345678");
        // Longer than the 128 characters expected back, so the text has no end inside the buffer
        // and reading must stop at the buffer's size.
        const QString revision(200, QLatin1Char('r'));
        Control().SetOption(BenchControl::cGlobal, cOptionToolkitRev, revision);
        Glimo2 glimo;
        glimo.Open();
        QCOMPARE(glimo.GetFirmware(), QStringLiteral("12345678"));
        QCOMPARE(Glimo2::SDKVersion(), revision.left(128));
        // With the option gone the simulation gives its own revision again, which the suite's
        // SDKVersion must pass on.
        Control().ClearOption(BenchControl::cGlobal, cOptionToolkitRev);
        QCOMPARE(Glimo2Suite::SDKVersion(), QStringLiteral("4.6.2"));
    }

    // The functions column lists the function numbers that the instrument supports. The calls
    // column is the complete sequence in order, where %1 stands for the screen type: 1 for LCD, 0
    // for CRT.
    void calibrate_data()
    {
        QTest::addColumn<QString>("functions");
        QTest::addColumn<bool>("lcd");
        QTest::addColumn<QStringList>("calls");
        // Once function 1 is supported, function 3 is not even asked about, although these rows
        // list it.
        const QStringList dark = { "cadroSelectCalibration(%1)", "cadroSupportsFunction(1)",
            "cadroSetDarkCurrentEx()" };
        const QStringList crt = { "cadroSelectCalibration(0)", "cadroSupportsFunction(1)",
            "cadroSupportsFunction(3)", "cadroMeasMonFreqAndSetIntTime(100)" };
        const QStringList selectOnly = { "cadroSelectCalibration(%1)", "cadroSupportsFunction(1)",
            "cadroSupportsFunction(3)" };
        QTest::newRow("dark current, LCD") << "1,3,4" << true << dark;
        QTest::newRow("dark current, CRT") << "1,3,4" << false << dark;
        QTest::newRow("refresh rate, CRT") << "3" << false << crt;
        // Function 3 is supported here, yet no refresh rate is measured: that step is for a CRT
        // only.
        QTest::newRow("refresh rate, LCD") << "3" << true << selectOnly;
        QTest::newRow("neither, CRT") << "" << false << selectOnly;
    }

    void calibrate()
    {
        QFETCH(QString, functions);
        QFETCH(bool, lcd);
        QFETCH(QStringList, calls);
        Control().SetKnob(path, cKnobFunctions, functions);
        // Held in front of a lit CRT, which this test has no screen for.
        Control().SetResult(BenchControl::cGlobal, "cadroMeasMonFreqAndSetIntTime", 0);
        Glimo2 glimo;
        glimo.Open();
        // Drops the calls made by Open, so that the comparison below sees those of Calibrate
        // alone.
        Control().ClearCalls(BenchControl::cGlobal);
        glimo.Calibrate(lcd);
        for (QString& call : calls)
            call.replace(QLatin1String("%1"), QString::number(lcd ? 1 : 0));
        QCOMPARE(Control().Calls(BenchControl::cGlobal), calls);
    }

    // A row with a call forces that SDK function to return the code; a row with an empty call lets
    // the simulated surroundings cause the failure.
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
        // Code -200 from this call gets a message of its own without a number; another code, such
        // as -9 in the next row, is named like a failed dark current calibration.
        QTest::newRow("no refresh rate")
            << "3"
            << "cadroMeasMonFreqAndSetIntTime" << -200 << "could not measure refresh rate of CRT";
        QTest::newRow("refresh rate")
            << "3"
            << "cadroMeasMonFreqAndSetIntTime" << -9 << "calibration failed with code -9";
        // Simulated: light on the sensor, and no lit screen to time.
        QTest::newRow("light on the sensor")
            << "1" << QString() << 0 << "calibration failed with code -210";
        QTest::newRow("dark screen")
            << "3,4" << QString() << 0 << "could not measure refresh rate of CRT";
    }

    void calibrationFailures()
    {
        QFETCH(QString, functions);
        QFETCH(QString, call);
        QFETCH(int, code);
        QFETCH(QString, message);
        Control().SetKnob(path, cKnobFunctions, functions);
        // Set for each row, but a forced result takes precedence: the dark current row reports its
        // -8, not the -210 that the light would cause.
        Control().SetKnob(path, cKnobSensorLight, true);
        Glimo2 glimo;
        glimo.Open();
        if (!call.isEmpty())
            Control().SetResult(BenchControl::cGlobal, call, std::uint32_t(code));
        // The argument false means CRT, without which the refresh rate rows would never reach the
        // measurement. Codes travel as unsigned 32-bit values and must be printed signed: -7 is
        // passed as 4294967289 and has to read -7 again.
        QCOMPARE(ErrorOf([&] { glimo.Calibrate(false); }), message);
    }

    void measurement_data()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::addColumn<QVector<float>>("Yxy");
        QTest::addColumn<QVector<float>>("xyz");
        QTest::addColumn<QString>("error");
        // X = x * Y / y and Z = (1 - x - y) * Y / y. With Y=100, x=0.3, y=0.5 the common factor Y
        // / y is 200, giving X=60 and Z=40, while Y stays 100. The expected values are computed in
        // double from 0.3f, then narrowed.
        QTest::newRow("Yxy") << QVector<float> { 100.0f, 0.3f, 0.5f }
                             << QVector<float> { float(double(0.3f) * 200.0), 100.0f,
                                    float((1.0 - double(0.3f) - 0.5) * 200.0) }
                             << QString();
        // Dividing by y would have no finite result, so the measurement must fail and name the
        // three values it got.
        QTest::newRow("y zero") << QVector<float> { 10.0f, 0.3f, 0.0f } << QVector<float>()
                                << "Measurement failed: no colour in Y=10 x=%1 y=0";
        QTest::newRow("not a number") << QVector<float> { nan, 0.3f, 0.3f } << QVector<float>()
                                      << "Measurement failed: no colour in Y=nan x=%1 y=%1";
        QTest::newRow("infinite") << QVector<float> { inf, 0.3f, 0.3f } << QVector<float>()
                                  << "Measurement failed: no colour in Y=inf x=%1 y=%1";
        QTest::newRow("refused") << QVector<float>() << QVector<float>()
                                 << "Measurement failed with code -4";
    }

    // Y, x, y from the instrument become X, Y, Z; a measurement without a colour fails.
    void measurement()
    {
        QFETCH(QVector<float>, Yxy);
        QFETCH(QVector<float>, xyz);
        QFETCH(QString, error);
        // An empty Yxy marks the row in which the SDK call itself fails, so no measurement is
        // queued.
        if (Yxy.isEmpty())
            Control().SetResult(BenchControl::cGlobal, "cadroAutoMeasureYxy", std::uint32_t(-4));
        else
            Control().SetNextMeasurements(path, cYxyKind, { Yxy });
        Glimo2 glimo;
        glimo.Open();
        QVector<float> measured;
        const QString thrown = ErrorOf([&] { measured = glimo.TriggerMeasurement(); });
        // The marker stands for x as a double made from 0.3f, since the float is not exactly 0.3.
        // Texts without a marker are compared as they are.
        QCOMPARE(thrown, error.contains("%1") ? error.arg(double(0.3f)) : error);
        if (error.isEmpty()) {
            // A wrong size ends the test here, before the loop could index past the end.
            QCOMPARE(measured.size(), 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(measured[i], xyz[i]);
        }
    }

    // The suite lends its colorimeter to its tests until its tear-down, which closes it.
    void suiteOwnsTheColorimeter()
    {
        // The same test object answers null, then a colorimeter, then null again, so it follows
        // the suite's state instead of keeping the device past the tear-down. It is declared after
        // the suite it points to and is thus destroyed first.
        Glimo2Suite suite(nullptr, path);
        GlimoTest test(QString(), QString(), &suite);
        QVERIFY(!test.GetGlimo2());
        suite.SetupSuite();
        QVERIFY(dynamic_cast<TestIntro*>(suite.GetTest(0).get()));
        QVERIFY(test.GetGlimo2());
        // Opened so that the tear-down has a connection to close; clearing the calls next leaves
        // the close as the only one recorded.
        test.GetGlimo2()->Open();
        Control().ClearCalls(BenchControl::cGlobal);
        suite.TearDownSuite();
        QVERIFY(!test.GetGlimo2());
        QCOMPARE(Control().Calls(BenchControl::cGlobal), QStringList({ "cadroCloseCalibrator()" }));
        QCOMPARE(Glimo2Suite::UsbConnectionNames(), QStringList({ path }));
    }

private:
    // The bus holds this one colorimeter.
    void Plug(const QString& serial)
    {
        // Clearing first keeps the bus at one instrument, however often a test plugs in another
        // serial.
        bed->Clear();
        path = bed->AddInstrument(Korvel::Utilities::USB::cUSB_Glimo2, "1-1", bed->Root(), serial);
    }

    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir settingsDir;
    std::unique_ptr<SimulatedBus> bed;
    // Renewed by each Plug; knobs and measurements for the instrument are set under this key.
    QString path;
};

// A core application without a GUI is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(tst_Glimo2)
#include "tst_Glimo2.moc"
