/*
 * Runs the emission test against a simulated instrument and judges it by the exit status, the user
 * and developer logs and the recorded SDK calls. Run receives a row as an enum value and forwards
 * it to the static check or to the function that fills the check's data table. A check that starts
 * a run builds its own Bench, scripts options, refusals or readings through Control() before
 * Rig::Start, and reads status and logs only after WaitFinished. Where a repeat question is
 * expected, it is answered before that wait.
 */
#pragma once

#include "Gui/XBitmapButton.h"
#include "Sdk/Bench/BenchControl.h"
#include "Support/HandheldEmissionRows.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/EmissionDialog.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

#include <utility>

namespace QuillonTest {

using EmissionScreen = QList<QVector<float>>;

// The emission test's behaviour that both handheld families share, run against one family's
// bench. Rig names the bench, the instrument's path, the SDK's prefix, how the test starts, how
// a retry is asked, and the family's texts; each family's test file runs these rows.
template <class Rig> class HandheldEmissionChecks
{
public:
    using Bench = typename Rig::Bench;
    using Repeat = Korvel::Sdk::Bench::Repeat;

    // A sheet that exists but is hidden does not count, so null means that no emission sheet is on
    // screen. Callers wait for a non-null result before they use the pointer.
    static EmissionDialog* Sheet(QWidget& window)
    {
        for (auto* sheet : window.findChildren<EmissionDialog*>())
            if (sheet->isVisible())
                return sheet;
        return nullptr;
    }

    // The XYZ of an sRGB screen of the given luminance, as scripted measurements.
    static QVector<float> Xyz(double r, double g, double b, double luminance = 100.0)
    {
        // The inputs are taken as linear light, with no gamma applied: Xyz(1, 1, 1) gives Y = 100
        // * (0.2126 + 0.7152 + 0.0722) = 100, and Xyz(0.35, 0.35, 0.35) gives Y = 35.
        return { float(luminance * (0.4124 * r + 0.3576 * g + 0.1805 * b)),
            float(luminance * (0.2126 * r + 0.7152 * g + 0.0722 * b)),
            float(luminance * (0.0193 * r + 0.1192 * g + 0.9505 * b)) };
    }

    // White, grey, black, red, green and blue, in the order of the measurements. The rows that
    // spoil a patch rely on these indices: 0 is white, 3 to 5 are red, green and blue.
    static EmissionScreen IdealScreen()
    {
        return { Xyz(1, 1, 1), Xyz(0.35, 0.35, 0.35), Xyz(0, 0, 0), Xyz(1, 0, 0), Xyz(0, 1, 0),
            Xyz(0, 0, 1) };
    }

    // Puts the family's prefix before a call, so that one row can match the recorded calls of
    // either SDK: a prefix of "NYVEL_" turns "Calibrate" into "NYVEL_Calibrate".
    static QString Sdk(const char* call) { return QLatin1String(Rig::Sdk) + QLatin1String(call); }

    // The sheet shows and the test listens for the instrument's events: an event before that is
    // not the wait's.
    static bool Listening(Bench& bench)
    {
        return QTest::qWaitFor(
            [&] {
                // Registrations are recorded among the global calls, not under the instrument's
                // path. The filter keeps those that install a handler and those that pass null.
                const QStringList registrations = bench.Control()
                                                      .Calls(Bench::Control().cGlobal)
                                                      .filter(Sdk("RegisterDeviceEventHandler"));
                // Only the latest registration tells the present state: after a handler was
                // installed and then replaced by null, the test no longer listens, although the
                // earlier call is still in the list.
                return Sheet(bench) && !registrations.isEmpty()
                    && registrations.last() == Sdk("RegisterDeviceEventHandler(handler)");
            },
            10000);
    }

    static void measuresTheShownPatches_data()
    {
        // Both ways to go on from the waiting sheet have to lead to the same measurements, so the
        // check runs once with each.
        QTest::addColumn<bool>("hands");
        QTest::newRow("the instrument's button") << true;
        QTest::newRow("the sheet's Continue") << false;
    }

    // The simulated instrument reads the screen under its measuring spot: the test passes
    // because the sheet shows the right patches there.
    static void measuresTheShownPatches()
    {
        QFETCH(bool, hands);
        Bench bench;
        // With the hands off nobody presses the instrument's button, so the run goes on only
        // through the click on Continue below.
        bench.Control().SetHands(Rig::Path(), hands);
        Rig::Start(bench, Rig::Path());
        if (!hands)
            QVERIFY(ClickContinue(bench));
        // The developer log is printed on failure, because a run that hangs or ends early is hard
        // to explain from the status alone.
        QVERIFY2(bench.WaitFinished(), qPrintable(Log(bench)));
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        const QString log = Log(bench);
        QCOMPARE(Bench::Entry(log, "Emission calibration"), "Emission calibration: Successful");
        QVERIFY2(
            log.contains("  Prepare the instrument for emission measurement\n"), qPrintable(log));
        // Only the start is compared, as the measured values follow the verdict in the entry.
        QVERIFY(
            Bench::Entry(log, "White measurement").startsWith("White measurement: Successful (X="));
        QCOMPARE(Bench::Entry(log, "Emission"), "Emission: Successful");
        QVERIFY(Bench::Entry(bench.Harness().UserLog(), "Blue measurement")
                    .startsWith("Blue measurement: Successful"));
        const QStringList calls = bench.Control().Calls(Rig::Path());
        QVERIFY(calls.contains(Sdk("SetOption(IndicatorLedKey, IndicatorLedSucceeded)")));
        const QStringList global = bench.Control().Calls(Bench::Control().cGlobal);
        // The last setting in the run must be 0, whatever was set before it. last() needs a
        // non-empty list, so the option must have been set at least once.
        QCOMPARE(global.filter("OnMeasurementSuccessNoLedIndication").last(),
            Sdk("SetGlobalOption(OnMeasurementSuccessNoLedIndication, 0)"));
        // The sheet is gone with the test.
        QTRY_VERIFY(bench.template findChildren<EmissionDialog*>().isEmpty());
    }

    static void wrongPatchFails_data()
    {
        // A null spot or an empty screen means that this part is left as the bench has it, so each
        // row spoils just one thing.
        QTest::addColumn<QPoint>("spot");
        QTest::addColumn<EmissionScreen>("screen");
        // Held beside the patch, the instrument sees the same sheet background six times.
        QTest::newRow("beside the patch") << QPoint(60, 80) << EmissionScreen();
        EmissionScreen redAsGreen = IdealScreen();
        // With 0.3 red and 0.7 green, Y is 100 * (0.2126 * 0.3 + 0.7152 * 0.7), about 56.4, most
        // of it from green, although the patch is the red one.
        redAsGreen[3] = Xyz(0.3, 0.7, 0.0);
        QTest::newRow("red nearer green") << QPoint() << redAsGreen;
        EmissionScreen darkWhite = IdealScreen();
        // All three values are zero, so the white patch gives no luminance to relate the other
        // patches to.
        darkWhite[0] = { 0.0f, 0.0f, 0.0f };
        QTest::newRow("white without light") << QPoint() << darkWhite;
    }

    static void wrongPatchFails()
    {
        QFETCH(QPoint, spot);
        QFETCH(EmissionScreen, screen);
        Bench bench;
        if (!spot.isNull())
            bench.Control().SetKnob(Rig::Path(), "MeasuringSpot", spot);
        // Six readings are scripted, one for each patch; without them the instrument reads what
        // the sheet shows under its spot.
        if (!screen.isEmpty())
            bench.Control().SetNextMeasurements(Rig::Path(), "TriStimulus", screen);
        Rig::Start(bench, Rig::Path());
        // Freshly calibrated, the instrument may repeat the test.
        QMessageBox* question = MessageBoxAnswerer::WaitForBox(10000);
        // The pointer is checked first, since the next line reads the box's text.
        QVERIFY(question);
        QCOMPARE(question->text(), "Test failed");
        // Declining ends the run with the failed verdict; Yes would start the test again.
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        // The developer's entry may go on with details after the verdict, while the user's entry
        // must be the bare verdict.
        QVERIFY(Bench::Entry(Log(bench), "Emission").startsWith("Emission: Fail"));
        QCOMPARE(Bench::Entry(bench.Harness().UserLog(), "Emission"), "Emission: Fail");
        // The light signalled success after the sixth patch all the same.
        QVERIFY(bench.Control()
                    .Calls(Rig::Path())
                    .contains(Sdk("SetOption(IndicatorLedKey, IndicatorLedSucceeded)")));
    }

    static void repetitionKeepsTheCalibration_data()
    {
        QTest::addColumn<bool>("wrongPatch"); // else a refused colour setting
        QTest::addColumn<QString>("repeated"); // the call both attempts make
        QTest::addColumn<int>("failedChecks");
        // The repetition sets the colour space again, so the patches are judged in XYZ.
        QTest::newRow("wrong patch")
            << true << Sdk("SetOption(ColorSpaceDescription.Type, CIEXYZ)") << 1;
        // The refusal ends the first attempt before any patch is judged, so no failed "Emission"
        // entry is expected, as opposed to the one of the wrong patch.
        QTest::newRow("refused colour setting")
            << false << Sdk("SetOption(Colorimetric.Observer, TwoDegree)") << 0;
    }

    // A repetition keeps the calibration and sets the colours again.
    static void repetitionKeepsTheCalibration()
    {
        QFETCH(bool, wrongPatch);
        QFETCH(QString, repeated);
        QFETCH(int, failedChecks);
        Bench bench;
        if (wrongPatch) {
            EmissionScreen wrong = IdealScreen();
            // Exchanges the green and blue readings, so both patches are wrong while the other
            // four stay ideal.
            std::swap(wrong[4], wrong[5]);
            bench.Control().SetNextMeasurements(Rig::Path(), "TriStimulus", wrong);
        } else {
            // The second attempt is expected to pass, so this refusal must not outlast the first
            // one.
            bench.Control().SetResult(Rig::Path(), Sdk("SetOption:Colorimetric.Observer"), 10);
        }
        Rig::Start(bench, Rig::Path());
        QVERIFY(MessageBoxAnswerer::WaitForBox(10000));
        // Yes starts the second attempt within the same run; WaitFinished below then covers both
        // attempts.
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        const QString log = Log(bench);
        QVERIFY2(log.contains("Repeating test 2..."), qPrintable(log));
        QVERIFY2(log.contains("  Emission calibration: Skipped\n"), qPrintable(log));
        // One calibration for two attempts: the second one must log it as skipped and not call the
        // SDK for it.
        QCOMPARE(bench.Control().CallNames(Rig::Path()).count(Sdk("Calibrate")), 1);
        // The recorded call is compared whole, arguments included, and must come once from each
        // attempt; a refused call is recorded too.
        QCOMPARE(bench.Control().Calls(Rig::Path()).count(repeated), 2);
        // The colon after "Emission" keeps the "Emission calibration" entries out of the count.
        QCOMPARE(log.count("  Emission: Fail"), failedChecks);
        QCOMPARE(log.count("  Emission: Successful"), 1);
    }

    static void notOnTheWhiteTile()
    {
        Bench bench;
        // The SDK's refusal number has to turn up again at the end of the developer's entry, as "
        // - 54)".
        bench.Control().SetResult(Rig::Path(), Sdk("Calibrate"), 54);
        // No calibration left from an earlier run: no repetition is offered.
        bench.Control().SetOption(Rig::Path(), "TimeUntilCalibrationExpire", "0");
        Rig::Start(bench, Rig::Path());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        // The error without a verdict word.
        const QString log = Log(bench);
        const int start = log.indexOf("  Emission calibration");
        // mid() takes a length, not an end position, hence the subtraction of start; the newline
        // itself is left out.
        const QString entry = log.mid(start, log.indexOf('\n', start) - start);
        QVERIFY2(entry.startsWith("  Emission calibration (") && entry.endsWith(" - 54)"),
            qPrintable(log));
        // The user is told what to do by the family's tip, whereas the number is looked for in the
        // developer log.
        QVERIFY2(bench.Harness().UserLog().contains(Rig::WhiteTileTip),
            qPrintable(bench.Harness().UserLog()));
        QVERIFY(bench.template findChildren<EmissionDialog*>().isEmpty());
    }

    static void sdkFailureFailsTheStep_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("passing"); // calls that succeed before the failing one
        QTest::addColumn<QString>("step");
        // The colour space's verdict comes before its error; elsewhere the family decides.
        QTest::addColumn<bool>("verdictFirst");
        const QString calibration = "Emission calibration";
        const bool family = Rig::VerdictBeforeError;
        // A refusal is addressed as "SetOption:" and the option's name, without a value, unlike
        // the recorded calls, which read "SetOption(name, value)".
        QTest::newRow("mode refused")
            << Sdk("SetOption:MeasurementMode") << 10 << 0 << calibration << family;
        QTest::newRow("calibration 13") << Sdk("Calibrate") << 13 << 0 << calibration << family;
        QTest::newRow("calibration 53") << Sdk("Calibrate") << 53 << 0 << calibration << family;
        QTest::newRow("calibration 72") << Sdk("Calibrate") << 72 << 0 << calibration << family;
        QTest::newRow("illumination refused")
            << Sdk("SetOption:Colorimetric.Illumination") << 10 << 0 << calibration << family;
        QTest::newRow("observer refused")
            << Sdk("SetOption:Colorimetric.Observer") << 10 << 0 << calibration << family;
        // This row is true for both families, whatever Rig::VerdictBeforeError says.
        QTest::newRow("colour space refused")
            << Sdk("SetOption:ColorSpaceDescription.Type") << 10 << 0 << calibration << true;
        QTest::newRow("trigger refused")
            << Sdk("TriggerMeasurement") << 52 << 0 << "White measurement" << family;
        // Two triggers pass, for white and grey, so the third one, for black, is refused.
        QTest::newRow("third trigger refused")
            << Sdk("TriggerMeasurement") << 52 << 2 << "Black measurement" << family;
        QTest::newRow("readout refused")
            << Sdk("GetTriStimulus") << 14 << 0 << "White measurement" << family;
        // Five readouts pass, so the refusal hits the sixth and last patch, blue.
        QTest::newRow("last readout refused")
            << Sdk("GetTriStimulus") << 14 << 5 << "Blue measurement" << family;
    }

    // Any other refusal of the SDK fails its step with the SDK's error and number; the run
    // stops there.
    static void sdkFailureFailsTheStep()
    {
        QFETCH(QString, call);
        QFETCH(int, code);
        QFETCH(int, passing);
        QFETCH(QString, step);
        QFETCH(bool, verdictFirst);
        Bench bench;
        // Fails one call after the given number of successes: with passing = 2, calls one and two
        // succeed and call three returns the code.
        bench.Control().SetResult(Rig::Path(), call, std::uint32_t(code), Repeat::Once, passing);
        // No calibration left from an earlier run: no repetition is offered.
        bench.Control().SetOption(Rig::Path(), "TimeUntilCalibrationExpire", "0");
        Rig::Start(bench, Rig::Path());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString log = Log(bench);
        // The two layouts are "  Emission calibration: Fail (... - 10)" with the verdict first and
        // "  White measurement (... - 52): Fail" with the error first. Start and end are matched
        // separately, because the error text between them belongs to the SDK.
        const QString start = "  " + step + (verdictFirst ? ": Fail (" : " (");
        const QString end = QString(verdictFirst ? " - %1)" : " - %1): Fail").arg(code);
        const int at = log.indexOf(start);
        // at is tested first, so that a missing entry fails here with the log printed.
        QVERIFY2(at >= 0 && log.mid(at, log.indexOf('\n', at) - at).endsWith(end), qPrintable(log));
        // The user's entry carries neither the error nor its number, in either layout.
        QCOMPARE(Bench::Entry(bench.Harness().UserLog(), step), step + ": Fail");
        // No overall verdict may follow a failed step, even when only the last readout was
        // refused.
        QVERIFY(Bench::Entry(log, "Emission").isEmpty());
        QVERIFY(!bench.Control()
                     .Calls(Rig::Path())
                     .contains(Sdk("SetOption(IndicatorLedKey, IndicatorLedSucceeded)")));
        QTRY_VERIFY(bench.template findChildren<EmissionDialog*>().isEmpty());
        // A wait of 0 looks just once: the run is over, so a repeat question would have to be open
        // already.
        QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
    }

    static void withoutEmissionMode()
    {
        Bench bench;
        // The list names reflectance modes only. The emission test must then leave no trace in the
        // log and still let the run pass.
        bench.Control().SetOption(
            Rig::Path(), "AvailableMeasurementModes", "ReflectanceSpot;ReflectanceScan");
        Rig::Start(bench, Rig::Path());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        QVERIFY(!Log(bench).contains("Emission"));
        QVERIFY(!bench.Control().CallNames(Rig::Path()).contains(Sdk("Calibrate")));
    }

    static void retryNeedsCalibrationTimeLeft_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("modeAccepted");
        QTest::addColumn<bool>("allowed");
        // The limit lies between these two rows: 121 allows the retry, 120 does not, so more than
        // 120 must be left.
        QTest::newRow("121") << "121" << true << true << true;
        QTest::newRow("120") << "120" << true << true << false;
        QTest::newRow("not a number") << "soon" << true << true << false;
        // 1000 is far above the limit, so here and in the next row only the other condition can
        // forbid the retry.
        QTest::newRow("mode refused") << "1000" << true << false << false;
        QTest::newRow("not connected") << "1000" << false << true << false;
    }

    static void retryNeedsCalibrationTimeLeft()
    {
        QFETCH(QString, left);
        QFETCH(bool, connected);
        QFETCH(bool, modeAccepted);
        QFETCH(bool, allowed);
        Bench bench;
        bench.Control().SetOption(Rig::Path(), "TimeUntilCalibrationExpire", left);
        // The refusals are passed as a callback, so that the family can apply them at the point it
        // chooses. The callback captures this function's locals by reference and must not be kept
        // beyond the call.
        QCOMPARE(Rig::AllowsRetry(bench,
                     [&] {
                         if (!modeAccepted)
                             bench.Control().SetResult(
                                 Rig::Path(), Sdk("SetOption:MeasurementMode"), 10, Repeat::Always);
                         // Repeat::Always keeps the instrument disconnected however often the
                         // status is asked; a single answer of 0 could be used up by an earlier
                         // query.
                         if (!connected)
                             bench.Control().SetResult(
                                 Rig::Path(), Sdk("GetConnectionStatus"), 0, Repeat::Always);
                     }),
            allowed);
    }

    static void stopWhileWaiting()
    {
        Bench bench;
        // The hands must stay off, or their press could start the measurements before Escape is
        // sent.
        bench.Control().SetHands(Rig::Path(), false);
        Rig::Start(bench, Rig::Path());
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
        // Escape cancels the sheet, which asks the window to stop the run.
        QTest::keyClick(Sheet(bench), Qt::Key_Escape);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestAbort));
        // The stop came before the first patch, so no measurement may have been triggered.
        QVERIFY(!bench.Control().CallNames(Rig::Path()).contains(Sdk("TriggerMeasurement")));
        QTRY_VERIFY(bench.template findChildren<EmissionDialog*>().isEmpty());
    }

    // Pulled out while the sheet waits: the wait notices it is gone.
    static void unpluggedWhileWaiting()
    {
        Bench bench;
        // A separate instrument is plugged in for this check, so that removing it leaves the one
        // at Rig::Path() in place.
        const QString other = Rig::AddInstrument("1-4", Rig::UnpluggedSerial);
        bench.Control().SetHands(other, false);
        Rig::Start(bench, other);
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
        Bench::Bus().Remove(other);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        // The entry of the waiting step takes the failure, with the disconnection text as its
        // reason.
        QCOMPARE(Bench::Entry(Log(bench), "Prepare the instrument for emission measurement"),
            QString("Prepare the instrument for emission measurement: Fail (%1)")
                .arg(Rig::Disconnected));
    }

    // Entry point for a family's test object. A check that fails a QVERIFY or QCOMPARE returns at
    // once, and control comes back through here to the slot.
    static void Run(HandheldEmissionRows::Row row)
    {
        using Row = HandheldEmissionRows::Row;
        // There is no default case, so a compiler that checks enum switches can point out a Row
        // value added without its case here.
        switch (row) {
        case Row::MeasuresTheShownPatchesData:
            return measuresTheShownPatches_data();
        case Row::MeasuresTheShownPatches:
            return measuresTheShownPatches();
        case Row::WrongPatchFailsData:
            return wrongPatchFails_data();
        case Row::WrongPatchFails:
            return wrongPatchFails();
        case Row::RepetitionKeepsTheCalibrationData:
            return repetitionKeepsTheCalibration_data();
        case Row::RepetitionKeepsTheCalibration:
            return repetitionKeepsTheCalibration();
        case Row::NotOnTheWhiteTile:
            return notOnTheWhiteTile();
        case Row::SdkFailureFailsTheStepData:
            return sdkFailureFailsTheStep_data();
        case Row::SdkFailureFailsTheStep:
            return sdkFailureFailsTheStep();
        case Row::WithoutEmissionMode:
            return withoutEmissionMode();
        case Row::RetryNeedsCalibrationTimeLeftData:
            return retryNeedsCalibrationTimeLeft_data();
        case Row::RetryNeedsCalibrationTimeLeft:
            return retryNeedsCalibrationTimeLeft();
        case Row::StopWhileWaiting:
            return stopWhileWaiting();
        case Row::UnpluggedWhileWaiting:
            return unpluggedWhileWaiting();
        }
    }

private:
    // Clicks Continue once the sheet waits for it.
    static bool ClickContinue(QWidget& window)
    {
        // On a time-out it returns false, so the caller's QVERIFY fails before the missing sheet
        // is used.
        if (!QTest::qWaitFor([&] { return Sheet(window) != nullptr; }, 10000))
            return false;
        auto* button = Sheet(window)->template findChild<XBitmapButton*>("buttonContinue");
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // The developer log is the one with the SDK's error numbers.
    static QString Log(Bench& bench) { return bench.Harness().DeveloperLog(); }
};

} // namespace QuillonTest
