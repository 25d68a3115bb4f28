#include "Gui/XBitmapButton.h"
#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3TestEmission.h"
#include "Support/MessageBoxAnswerer.h"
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

void Start(Orvo3TestBench& bench, const QString& path = Orvo3TestBench::Orvo3Path())
{
    bench.Start({ OpenedOrvo3().Make<Orvo3TestEmission>() }, path);
}

QString Log(Orvo3TestBench& bench)
{
    return bench.Harness().DeveloperLog();
}

} // namespace

class tst_Orvo3TestEmission : public QObject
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
    void retryAfterRefusedColourSetting();
    void withoutEmissionMode();
    void retryNeedsCalibrationTimeLeft_data();
    void retryNeedsCalibrationTimeLeft();
    void anotherInstrumentsButton();
    void stopWhileWaiting();
    void unpluggedWhileWaiting();
};

void tst_Orvo3TestEmission::measuresTheShownPatches_data()
{
    QTest::addColumn<bool>("hands");
    QTest::newRow("the instrument's button") << true;
    QTest::newRow("the sheet's Continue") << false;
}

// The simulated Orvo reads the screen under its measuring spot: the test passes because the
// sheet shows the right patches there.
void tst_Orvo3TestEmission::measuresTheShownPatches()
{
    QFETCH(bool, hands);
    Orvo3TestBench bench;
    bench.Control().SetHands(Orvo3TestBench::Orvo3Path(), hands);
    Start(bench);
    if (!hands)
        QVERIFY(ClickContinue(bench));
    QVERIFY2(bench.WaitFinished(), qPrintable(Log(bench)));
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString log = Log(bench);
    QCOMPARE(
        Orvo3TestBench::Entry(log, "Emission calibration"), "Emission calibration: Successful");
    QVERIFY2(log.contains("  Prepare the instrument for emission measurement\n"), qPrintable(log));
    QVERIFY(Orvo3TestBench::Entry(log, "White measurement")
                .startsWith("White measurement: Successful (X="));
    QCOMPARE(Orvo3TestBench::Entry(log, "Emission"), "Emission: Successful");
    QVERIFY(Orvo3TestBench::Entry(bench.Harness().UserLog(), "Blue measurement")
                .startsWith("Blue measurement: Successful"));
    const QStringList calls = bench.Control().Calls(Orvo3TestBench::Orvo3Path());
    QVERIFY(calls.contains("ORVO3_SetOption(IndicatorLedKey, IndicatorLedSucceeded)"));
    const QStringList global = bench.Control().Calls(Orvo3TestBench::Control().cGlobal);
    QCOMPARE(global.filter("OnMeasurementSuccessNoLedIndication").last(),
        "ORVO3_SetGlobalOption(OnMeasurementSuccessNoLedIndication, 0)");
    // The sheet is gone with the test.
    QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
}

void tst_Orvo3TestEmission::wrongPatchFails_data()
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

void tst_Orvo3TestEmission::wrongPatchFails()
{
    QFETCH(QPoint, spot);
    QFETCH(Screen, screen);
    Orvo3TestBench bench;
    if (!spot.isNull())
        bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), "MeasuringSpot", spot);
    if (!screen.isEmpty())
        bench.Control().SetNextMeasurements(Orvo3TestBench::Orvo3Path(), "TriStimulus", screen);
    Start(bench);
    // Freshly calibrated, the instrument may repeat the test.
    QMessageBox* question = MessageBoxAnswerer::WaitForBox(10000);
    QVERIFY(question);
    QCOMPARE(question->text(), "Test failed");
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QVERIFY(Orvo3TestBench::Entry(Log(bench), "Emission").startsWith("Emission: Fail"));
    QCOMPARE(Orvo3TestBench::Entry(bench.Harness().UserLog(), "Emission"), "Emission: Fail");
    // The light signalled success after the sixth patch all the same.
    QVERIFY(bench.Control()
                .Calls(Orvo3TestBench::Orvo3Path())
                .contains("ORVO3_SetOption(IndicatorLedKey, IndicatorLedSucceeded)"));
}

void tst_Orvo3TestEmission::repetitionSkipsTheCalibration()
{
    Orvo3TestBench bench;
    Screen wrong = IdealScreen();
    std::swap(wrong[4], wrong[5]);
    bench.Control().SetNextMeasurements(Orvo3TestBench::Orvo3Path(), "TriStimulus", wrong);
    Start(bench);
    QVERIFY(MessageBoxAnswerer::WaitForBox(10000));
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString log = Log(bench);
    QVERIFY2(log.contains("Repeating test 2..."), qPrintable(log));
    QVERIFY2(log.contains("  Emission calibration: Skipped\n"), qPrintable(log));
    QCOMPARE(bench.Control().CallNames(Orvo3TestBench::Orvo3Path()).count("ORVO3_Calibrate"), 1);
    // The repetition sets the colour space again, so the patches are judged in XYZ.
    QCOMPARE(bench.Control()
                 .Calls(Orvo3TestBench::Orvo3Path())
                 .count("ORVO3_SetOption(ColorSpaceDescription.Type, CIEXYZ)"),
        2);
    QCOMPARE(log.count("  Emission: Fail"), 1);
    QCOMPARE(log.count("  Emission: Successful"), 1);
}

void tst_Orvo3TestEmission::notOnTheWhiteTile()
{
    Orvo3TestBench bench;
    bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), "ORVO3_Calibrate", 54);
    // No calibration left from an earlier run: no repetition is offered.
    bench.Control().SetOption(Orvo3TestBench::Orvo3Path(), "TimeUntilCalibrationExpire", "0");
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    // The error without a verdict word.
    const QString log = Log(bench);
    const int start = log.indexOf("  Emission calibration");
    const QString entry = log.mid(start, log.indexOf('\n', start) - start);
    QVERIFY2(
        entry.startsWith("  Emission calibration (") && entry.endsWith(" - 54)"), qPrintable(log));
    QVERIFY2(bench.Harness().UserLog().contains("Check if the Orvo 3 is positioned properly on the "
                                                "white tile!\nIs the protection slider of the "
                                                "white tile open?"),
        qPrintable(bench.Harness().UserLog()));
    QVERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
}

void tst_Orvo3TestEmission::sdkFailureFailsTheStep_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("passing"); // calls that succeed before the failing one
    QTest::addColumn<QString>("step");
    // The colour space's verdict comes first, then the error; elsewhere the error comes first.
    QTest::addColumn<bool>("verdictFirst");
    const QString calibration = "Emission calibration";
    QTest::newRow("mode refused") << "ORVO3_SetOption:MeasurementMode" << 10 << 0 << calibration
                                  << false;
    QTest::newRow("calibration 13") << "ORVO3_Calibrate" << 13 << 0 << calibration << false;
    QTest::newRow("calibration 53") << "ORVO3_Calibrate" << 53 << 0 << calibration << false;
    QTest::newRow("calibration 72") << "ORVO3_Calibrate" << 72 << 0 << calibration << false;
    QTest::newRow("illumination refused")
        << "ORVO3_SetOption:Colorimetric.Illumination" << 10 << 0 << calibration << false;
    QTest::newRow("observer refused")
        << "ORVO3_SetOption:Colorimetric.Observer" << 10 << 0 << calibration << false;
    QTest::newRow("colour space refused")
        << "ORVO3_SetOption:ColorSpaceDescription.Type" << 10 << 0 << calibration << true;
    QTest::newRow("trigger refused")
        << "ORVO3_TriggerMeasurement" << 52 << 0 << "White measurement" << false;
    QTest::newRow("third trigger refused")
        << "ORVO3_TriggerMeasurement" << 52 << 2 << "Black measurement" << false;
    QTest::newRow("readout refused")
        << "ORVO3_GetTriStimulus" << 14 << 0 << "White measurement" << false;
    QTest::newRow("last readout refused")
        << "ORVO3_GetTriStimulus" << 14 << 5 << "Blue measurement" << false;
}

// Any other refusal of the SDK fails its step with the SDK's error and number before the
// verdict; the run stops there.
void tst_Orvo3TestEmission::sdkFailureFailsTheStep()
{
    QFETCH(QString, call);
    QFETCH(int, code);
    QFETCH(int, passing);
    QFETCH(QString, step);
    QFETCH(bool, verdictFirst);
    Orvo3TestBench bench;
    const QString path = Orvo3TestBench::Orvo3Path();
    bench.Control().SetResult(path, call, std::uint32_t(code), Repeat::Once, passing);
    // No calibration left from an earlier run: no repetition is offered.
    bench.Control().SetOption(path, "TimeUntilCalibrationExpire", "0");
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    const QString log = Log(bench);
    const QString start = "  " + step + (verdictFirst ? ": Fail (" : " (");
    const QString end = QString(verdictFirst ? " - %1)" : " - %1): Fail").arg(code);
    const int at = log.indexOf(start);
    QVERIFY2(at >= 0 && log.mid(at, log.indexOf('\n', at) - at).endsWith(end), qPrintable(log));
    QCOMPARE(Orvo3TestBench::Entry(bench.Harness().UserLog(), step), step + ": Fail");
    QVERIFY(Orvo3TestBench::Entry(Log(bench), "Emission").isEmpty());
    QVERIFY(!bench.Control().Calls(path).contains(
        "ORVO3_SetOption(IndicatorLedKey, IndicatorLedSucceeded)"));
    QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
    QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
}

// A refused colour setting after a good calibration: the repetition keeps the calibration and
// sets the colours again.
void tst_Orvo3TestEmission::retryAfterRefusedColourSetting()
{
    Orvo3TestBench bench;
    const QString path = Orvo3TestBench::Orvo3Path();
    bench.Control().SetResult(path, "ORVO3_SetOption:Colorimetric.Observer", 10);
    Start(bench);
    QVERIFY(MessageBoxAnswerer::WaitForBox(10000));
    QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    const QString log = Log(bench);
    QVERIFY2(log.contains("  Emission calibration: Skipped\n"), qPrintable(log));
    QCOMPARE(bench.Control().CallNames(path).count("ORVO3_Calibrate"), 1);
    QCOMPARE(
        bench.Control().Calls(path).count("ORVO3_SetOption(Colorimetric.Observer, TwoDegree)"), 2);
    QCOMPARE(Orvo3TestBench::Entry(log, "Emission"), "Emission: Successful");
}

void tst_Orvo3TestEmission::withoutEmissionMode()
{
    Orvo3TestBench bench;
    bench.Control().SetOption(Orvo3TestBench::Orvo3Path(), "AvailableMeasurementModes",
        "ReflectanceSpot;ReflectanceScan");
    Start(bench);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    QVERIFY(!Log(bench).contains("Emission"));
    QVERIFY(!bench.Control().CallNames(Orvo3TestBench::Orvo3Path()).contains("ORVO3_Calibrate"));
}

void tst_Orvo3TestEmission::retryNeedsCalibrationTimeLeft_data()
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

void tst_Orvo3TestEmission::retryNeedsCalibrationTimeLeft()
{
    QFETCH(QString, left);
    QFETCH(bool, connected);
    QFETCH(bool, modeAccepted);
    QFETCH(bool, allowed);
    Orvo3TestBench bench;
    const QString path = Orvo3TestBench::Orvo3Path();
    Orvo3TestBench::Selected suite(&bench, path, {});
    ORVO3_OpenDevice(suite.Dev());
    Orvo3TestEmission test(&suite);
    bench.Control().SetOption(path, "TimeUntilCalibrationExpire", left);
    if (!modeAccepted)
        bench.Control().SetResult(path, "ORVO3_SetOption:MeasurementMode", 10, Repeat::Always);
    if (!connected)
        bench.Control().SetResult(path, "ORVO3_GetConnectionStatus", 0, Repeat::Always);
    QCOMPARE(test.AllowsRetry(), allowed);
    ORVO3_CloseDevice(suite.Dev());
}

void tst_Orvo3TestEmission::anotherInstrumentsButton()
{
    Orvo3TestBench bench;
    const QString other = Orvo3TestBench::Bus().AddInstrument(
        Korvel::Utilities::USB::cUSB_Orvo3, "1-3", Orvo3TestBench::Bus().Root(), "3100777");
    bench.Control().SetHands(Orvo3TestBench::Orvo3Path(), false);
    bench.Control().SetHands(other, false);
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    bench.Control().FireEvent(other, ORVO3_EventButtonPressed);
    bench.Control().FireEvent(Orvo3TestBench::Orvo3Path(), ORVO3_EventReadyToScan);
    QTest::qWait(100);
    QVERIFY(!bench.Control()
                 .CallNames(Orvo3TestBench::Orvo3Path())
                 .contains("ORVO3_TriggerMeasurement"));
    bench.Control().FireEvent(Orvo3TestBench::Orvo3Path(), ORVO3_EventButtonPressed);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    Orvo3TestBench::Bus().Remove(other);
}

void tst_Orvo3TestEmission::stopWhileWaiting()
{
    Orvo3TestBench bench;
    bench.Control().SetHands(Orvo3TestBench::Orvo3Path(), false);
    Start(bench);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    // Escape cancels the sheet, which asks the window to stop the run.
    QTest::keyClick(Sheet(bench), Qt::Key_Escape);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestAbort));
    QVERIFY(!bench.Control()
                 .CallNames(Orvo3TestBench::Orvo3Path())
                 .contains("ORVO3_TriggerMeasurement"));
    QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
}

// Pulled out while the sheet waits: the wait notices it is gone, with or without an event.
void tst_Orvo3TestEmission::unpluggedWhileWaiting()
{
    Orvo3TestBench bench;
    const QString other = Orvo3TestBench::Bus().AddInstrument(
        Korvel::Utilities::USB::cUSB_Orvo3, "1-4", Orvo3TestBench::Bus().Root(), "3100778");
    bench.Control().SetHands(other, false);
    Start(bench, other);
    QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
    Orvo3TestBench::Bus().Remove(other);
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
    QCOMPARE(Orvo3TestBench::Entry(Log(bench), "Prepare the instrument for emission measurement"),
        "Prepare the instrument for emission measurement: Fail (Orvo 3 disconnected)");
}

QTEST_MAIN(tst_Orvo3TestEmission)
#include "tst_Orvo3TestEmission.moc"
