#include "Gui/XBitmapButton.h"
#include "Orvo/NyvelTestEmission.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoBench.h"
#include "Tests/EmissionDialog.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using QuillonTest::MessageBoxAnswerer;

namespace {

using Screen = QList<QVector<float>>;

EmissionDialog* Sheet(QWidget& window)
{
    for (auto* sheet : window.findChildren<EmissionDialog*>())
        if (sheet->isVisible())
            return sheet;
    return nullptr;
}

// Clicks Continue once the sheet waits for it.
bool ClickContinue(QWidget& window)
{
    if (!QTest::qWaitFor([&] { return Sheet(window) != nullptr; }, 10000))
        return false;
    auto* button = Sheet(window)->findChild<XBitmapButton*>("buttonContinue");
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// The XYZ of an sRGB screen of the given luminance, as scripted measurements.
QVector<float> Xyz(double r, double g, double b, double luminance = 100.0)
{
    return { float(luminance * (0.4124 * r + 0.3576 * g + 0.1805 * b)),
        float(luminance * (0.2126 * r + 0.7152 * g + 0.0722 * b)),
        float(luminance * (0.0193 * r + 0.1192 * g + 0.9505 * b)) };
}

Screen IdealScreen()
{
    return { Xyz(1, 1, 1), Xyz(0.35, 0.35, 0.35), Xyz(0, 0, 0), Xyz(1, 0, 0), Xyz(0, 1, 0),
        Xyz(0, 0, 1) };
}

void Start(OrvoBench& bench, const QString& path = OrvoBench::OrvoPath())
{
    bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestEmission>() }, path);
}

QString Log(OrvoBench& bench)
{
    return bench.Harness().DeveloperLog();
}

} // namespace

class tst_NyvelTestEmission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void measuresTheShownPatches_data();
    void measuresTheShownPatches();
    void wrongPatchFails_data();
    void wrongPatchFails();
    void repetitionSkipsTheCalibration();
    void notOnTheWhiteTile();
    void sdkFailureFailsTheStep_data();
    void sdkFailureFailsTheStep();
    void withoutEmissionMode();
    void retryNeedsCalibrationTimeLeft_data();
    void retryNeedsCalibrationTimeLeft();
    void anotherInstrumentsButton();
    void stopWhileWaiting();
    void unpluggedWhileWaiting();
};

void tst_NyvelTestEmission::measuresTheShownPatches_data()
{
    QTest::addColumn<bool>("hands");
    QTest::newRow("the instrument's button") << true;
    QTest::newRow("the sheet's Continue") << false;
}

// The simulated Orvo reads the screen under its measuring spot: the test passes because the
// sheet shows the right patches there.
void tst_NyvelTestEmission::measuresTheShownPatches()
{
    QFETCH(bool, hands);
    OrvoBench bench;
    bench.Control().SetHands(OrvoBench::OrvoPath(), hands);
    Start(bench);
    if (!hands)
        QVERIFY(ClickContinue(bench));
    QVERIFY2(bench.WaitFinished(), qPrintable(Log(bench)));
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString log = Log(bench);
    QCOMPARE(OrvoBench::Entry(log, "Emission calibration"), "Emission calibration: Successful");
    QVERIFY2(log.contains("  Prepare the instrument for emission measurement\n"), qPrintable(log));
    QVERIFY(
        OrvoBench::Entry(log, "White measurement").startsWith("White measurement: Successful (X="));
    QCOMPARE(OrvoBench::Entry(log, "Emission"), "Emission: Successful");
    QVERIFY(OrvoBench::Entry(bench.Harness().UserLog(), "Blue measurement")
                .startsWith("Blue measurement: Successful"));
    const QStringList calls = bench.Control().Calls(OrvoBench::OrvoPath());
    QVERIFY(calls.contains("NYVEL_SetOption(IndicatorLedKey, IndicatorLedSucceeded)"));
    const QStringList global = bench.Control().Calls(OrvoBench::Control().cGlobal);
    QCOMPARE(global.filter("OnMeasurementSuccessNoLedIndication").last(),
        "NYVEL_SetGlobalOption(OnMeasurementSuccessNoLedIndication, 0)");
    // The sheet is gone with the test.
    QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
}

void tst_NyvelTestEmission::wrongPatchFails_data()
{
    QTest::addColumn<QPoint>("spot");
    QTest::addColumn<Screen>("screen");
    // Held beside the patch, the instrument sees the same sheet background six times.
    QTest::newRow("beside the patch") << QPoint(60, 80) << Screen();
    Screen redAsGreen = IdealScreen();
    redAsGreen[3] = Xyz(0.3, 0.7, 0.0);
    QTest::newRow("red nearer green") << QPoint() << redAsGreen;
    Screen darkWhite = IdealScreen();
    darkWhite[0] = { 0.0f, 0.0f, 0.0f };
    QTest::newRow("white without light") << QPoint() << darkWhite;
}

void tst_NyvelTestEmission::wrongPatchFails()
{
    QFETCH(QPoint, spot);
    QFETCH(Screen, screen);
    OrvoBench bench;
    if (!spot.isNull())
        bench.Control().SetKnob(OrvoBench::OrvoPath(), "MeasuringSpot", spot);
    if (!screen.isEmpty())
        bench.Control().SetNextMeasurements(OrvoBench::OrvoPath(), "TriStimulus", screen);
    Start(bench);
    // Freshly calibrated, the instrument may repeat the test.
    QMessageBox* question = MessageBoxAnswerer::WaitForBox(10000);
    QVERIFY(question);
    QCOMPARE(question->text(), "Test failed");
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QVERIFY(OrvoBench::Entry(Log(bench), "Emission").startsWith("Emission: Fail"));
    QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), "Emission"), "Emission: Fail");
    // The light signalled success after the sixth patch all the same.
    QVERIFY(bench.Control()
                .Calls(OrvoBench::OrvoPath())
                .contains("NYVEL_SetOption(IndicatorLedKey, IndicatorLedSucceeded)"));
}

void tst_NyvelTestEmission::repetitionSkipsTheCalibration()
{
    OrvoBench bench;
    Screen wrong = IdealScreen();
    std::swap(wrong[4], wrong[5]);
    bench.Control().SetNextMeasurements(OrvoBench::OrvoPath(), "TriStimulus", wrong);
    Start(bench);
    QVERIFY(MessageBoxAnswerer::WaitForBox(10000));
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString log = Log(bench);
    QVERIFY2(log.contains("Repeating test 2..."), qPrintable(log));
    QVERIFY2(log.contains("  Emission calibration: Skipped\n"), qPrintable(log));
    QCOMPARE(bench.Control().CallNames(OrvoBench::OrvoPath()).count("NYVEL_Calibrate"), 1);
    // The repetition sets the colour space again, so the patches are judged in XYZ.
    QCOMPARE(bench.Control()
                 .Calls(OrvoBench::OrvoPath())
                 .count("NYVEL_SetOption(ColorSpaceDescription.Type, CIEXYZ)"),
        2);
    QCOMPARE(log.count("  Emission: Fail"), 1);
    QCOMPARE(log.count("  Emission: Successful"), 1);
}

void tst_NyvelTestEmission::notOnTheWhiteTile()
{
    OrvoBench bench;
    bench.Control().SetResult(
        OrvoBench::OrvoPath(), "NYVEL_Calibrate", NYVEL_ERR_NOT_ON_WHITE_TILE);
    // No calibration left from an earlier run: no repetition is offered.
    bench.Control().SetOption(OrvoBench::OrvoPath(), "TimeUntilCalibrationExpire", "0");
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    // The error without a verdict word.
    const QString log = Log(bench);
    const int start = log.indexOf("  Emission calibration");
    const QString entry = log.mid(start, log.indexOf('\n', start) - start);
    QVERIFY2(
        entry.startsWith("  Emission calibration (") && entry.endsWith(" - 54)"), qPrintable(log));
    QVERIFY2(bench.Harness().UserLog().contains("Check if the Orvo is positioned properly on the "
                                                "white tile!\nIs the protection slider of the "
                                                "white tile open?"),
        qPrintable(bench.Harness().UserLog()));
    QVERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
}

void tst_NyvelTestEmission::sdkFailureFailsTheStep_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("passing"); // calls that succeed before the failing one
    QTest::addColumn<QString>("step");
    const QString calibration = "Emission calibration";
    QTest::newRow("mode refused") << "NYVEL_SetOption:MeasurementMode" << 10 << 0 << calibration;
    QTest::newRow("calibration 13") << "NYVEL_Calibrate" << 13 << 0 << calibration;
    QTest::newRow("calibration 53") << "NYVEL_Calibrate" << 53 << 0 << calibration;
    QTest::newRow("calibration 72") << "NYVEL_Calibrate" << 72 << 0 << calibration;
    QTest::newRow("illumination refused")
        << "NYVEL_SetOption:Colorimetric.Illumination" << 10 << 0 << calibration;
    QTest::newRow("observer refused")
        << "NYVEL_SetOption:Colorimetric.Observer" << 10 << 0 << calibration;
    QTest::newRow("colour space refused")
        << "NYVEL_SetOption:ColorSpaceDescription.Type" << 10 << 0 << calibration;
    QTest::newRow("trigger refused")
        << "NYVEL_TriggerMeasurement" << 52 << 0 << "White measurement";
    QTest::newRow("third trigger refused")
        << "NYVEL_TriggerMeasurement" << 52 << 2 << "Black measurement";
    QTest::newRow("readout refused") << "NYVEL_GetTriStimulus" << 14 << 0 << "White measurement";
    QTest::newRow("last readout refused")
        << "NYVEL_GetTriStimulus" << 14 << 5 << "Blue measurement";
}

// Any other refusal of the SDK fails its step with the SDK's error and number; the run stops
// there.
void tst_NyvelTestEmission::sdkFailureFailsTheStep()
{
    QFETCH(QString, call);
    QFETCH(int, code);
    QFETCH(int, passing);
    QFETCH(QString, step);
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    bench.Control().SetResult(path, call, std::uint32_t(code), Repeat::Once, passing);
    // No calibration left from an earlier run: no repetition is offered.
    bench.Control().SetOption(path, "TimeUntilCalibrationExpire", "0");
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    const QString entry = OrvoBench::Entry(Log(bench), step);
    QVERIFY2(entry.startsWith(step + ": Fail (") && entry.endsWith(QString(" - %1)").arg(code)),
        qPrintable(Log(bench)));
    QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), step), step + ": Fail");
    QVERIFY(OrvoBench::Entry(Log(bench), "Emission").isEmpty());
    QVERIFY(!bench.Control().Calls(path).contains(
        "NYVEL_SetOption(IndicatorLedKey, IndicatorLedSucceeded)"));
    QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
    QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
}

void tst_NyvelTestEmission::withoutEmissionMode()
{
    OrvoBench bench;
    bench.Control().SetOption(
        OrvoBench::OrvoPath(), "AvailableMeasurementModes", "ReflectanceSpot;ReflectanceScan");
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    QVERIFY(!Log(bench).contains("Emission"));
    QVERIFY(!bench.Control().CallNames(OrvoBench::OrvoPath()).contains("NYVEL_Calibrate"));
}

void tst_NyvelTestEmission::retryNeedsCalibrationTimeLeft_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("modeAccepted");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("121") << "121" << true << true << true;
    QTest::newRow("120") << "120" << true << true << false;
    QTest::newRow("not a number") << "soon" << true << true << false;
    QTest::newRow("mode refused") << "1000" << true << false << false;
    QTest::newRow("not connected") << "1000" << false << true << false;
}

void tst_NyvelTestEmission::retryNeedsCalibrationTimeLeft()
{
    QFETCH(QString, left);
    QFETCH(bool, connected);
    QFETCH(bool, modeAccepted);
    QFETCH(bool, allowed);
    OrvoBench bench;
    const QString path = OrvoBench::OrvoPath();
    OrvoBench::Selected suite(&bench, path, {});
    NYVEL_OpenDevice(suite.Dev());
    NyvelTestEmission test(&suite);
    bench.Control().SetOption(path, "TimeUntilCalibrationExpire", left);
    if (!modeAccepted)
        bench.Control().SetResult(path, "NYVEL_SetOption:MeasurementMode", 10, Repeat::Always);
    if (!connected)
        bench.Control().SetResult(path, "NYVEL_GetConnectionStatus", 0, Repeat::Always);
    QCOMPARE(test.AllowsRetry(), allowed);
    NYVEL_CloseDevice(suite.Dev());
}

void tst_NyvelTestEmission::anotherInstrumentsButton()
{
    OrvoBench bench;
    const QString other
        = OrvoBench::Bus().AddInstrument(1, "1-3", OrvoBench::Bus().Root(), "1000777");
    bench.Control().SetHands(OrvoBench::OrvoPath(), false);
    bench.Control().SetHands(other, false);
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    bench.Control().FireEvent(other, NYVEL_EVENT_BUTTON_PRESSED);
    // Delivered after the other's press, the own Orvo's event shows that it was taken in.
    QVERIFY(OrvoBench::FireAndSettle(
        OrvoBench::OrvoPath(), { NYVEL_EVENT_READY_TO_SCAN }, OrvoBench::OrvoPath()));
    QVERIFY(!bench.Control().CallNames(OrvoBench::OrvoPath()).contains("NYVEL_TriggerMeasurement"));
    bench.Control().FireEvent(OrvoBench::OrvoPath(), NYVEL_EVENT_BUTTON_PRESSED);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    OrvoBench::Bus().Remove(other);
}

void tst_NyvelTestEmission::stopWhileWaiting()
{
    OrvoBench bench;
    bench.Control().SetHands(OrvoBench::OrvoPath(), false);
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    // Escape cancels the sheet, which asks the window to stop the run.
    QTest::keyClick(Sheet(bench), Qt::Key_Escape);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestAbort));
    QVERIFY(!bench.Control().CallNames(OrvoBench::OrvoPath()).contains("NYVEL_TriggerMeasurement"));
    QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
}

// Pulled out while the sheet waits: the wait notices it is gone, with or without an event.
void tst_NyvelTestEmission::unpluggedWhileWaiting()
{
    OrvoBench bench;
    const QString other
        = OrvoBench::Bus().AddInstrument(1, "1-4", OrvoBench::Bus().Root(), "1000778");
    bench.Control().SetHands(other, false);
    Start(bench, other);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    OrvoBench::Bus().Remove(other);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QCOMPARE(OrvoBench::Entry(Log(bench), "Prepare the instrument for emission measurement"),
        "Prepare the instrument for emission measurement: Fail (Orvo disconnected)");
}

QTEST_MAIN(tst_NyvelTestEmission)
#include "tst_NyvelTestEmission.moc"
