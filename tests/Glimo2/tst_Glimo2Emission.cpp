/*
 * Runs the Glimo emission test on a simulated colorimeter and checks the status, both logs and the
 * SDK calls that result. Each test function makes a GlimoBench, sets forced results, knobs or
 * readings on the simulated control, and then calls Start. After that it plays the user: GlimoUser
 * and MessageBoxAnswerer answer the boxes and place the colorimeter on the sheet. The logs and the
 * status are read after WaitFinished, when the run can no longer change them. A box left
 * unanswered holds the run, so the answers must come in the order in which the program asks.
 */
#include "Glimo2/Glimo2DeviceInfo.h"
#include "Glimo2/Glimo2Emission.h"
#include "GlimoBench.h"
#include "Gui/XBitmapButton.h"
#include "Sdk/Cadro/CadroControl.h"
#include "Support/GlimoUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"
#include "Tests/EmissionDialog.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using QuillonTest::GlimoUser;
using QuillonTest::MessageBoxAnswerer;
using QuillonTest::VisibleSheet;
using namespace Korvel::Sdk::Cadro;

namespace {

// Milliseconds, as an upper bound: a wait ends as soon as its condition holds, so the high value
// costs time only when something fails.
constexpr int cTimeout = 20000;
// GlimoUser::Answer gets this as the text of the box to answer, so it has to follow the program's
// wording to the letter.
const char* const cSurface = "Please make sure the Glimo is on a plan surface!";
// Title of the placement entry in the developer log. It is also the place in the log from which
// the patch lines are searched.
const char* const cPlacement = "Prepare Glimo for emission measurement";

// Answers the question whether to repeat the failed test.
bool AnswerRepeat(QMessageBox::StandardButton button)
{
    // The text is compared before the click. If another box comes up here, such as the screen
    // question, the helper returns false and leaves that box unanswered, so the test fails at the
    // right place.
    QMessageBox* box = MessageBoxAnswerer::WaitForBox(cTimeout);
    return box && box->text() == "Test failed" && MessageBoxAnswerer::Click(button);
}

// Both tests go to the bench in one list. Faults that should hit the first pass have to be set
// before this call.
void Start(GlimoBench& bench)
{
    bench.Start({ GlimoBench::Make<Glimo2DeviceInfo>(), GlimoBench::Make<Glimo2Emission>() });
}

// The calibration calls the program made.
QStringList CalibrationCalls()
{
    // Filters the recorded global calls by prefix and keeps their order. The arguments stay in the
    // strings, so a caller that compares with "cadroSelectCalibration(0)" checks the chosen
    // calibration as well as the call. Other SDK calls are dropped and cannot disturb the
    // comparison.
    QStringList calls;
    for (const QString& call : GlimoBench::Control().Calls(BenchControl::cGlobal))
        if (call.startsWith("cadroSelectCalibration") || call.startsWith("cadroSetDarkCurrentEx")
            || call.startsWith("cadroMeasMonFreqAndSetIntTime"))
            calls.append(call);
    return calls;
}

} // namespace

// The emission test on simulated colorimeters that measure the sheet's patches on the screen.
class tst_Glimo2Emission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row, also when a failed check has left the function early,
    // so that a box still open does not get the next row's answers.
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void measuresTheShownPatches_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("calibration");
        QTest::addColumn<QStringList>("calls");
        // This combination needs no calibration: with both lists empty, the log may hold no
        // calibration line and CalibrationCalls has to return nothing.
        QTest::newRow("version 2, LCD")
            << GlimoBench::VersionTwo << "LCD" << QStringList() << QStringList();
        // The CRT is calibrated on the white patch by measuring its refresh rate. The list
        // comparison also demands that the selection comes before the measurement.
        QTest::newRow("version 2, CRT")
            << GlimoBench::VersionTwo << "CRT" << QStringList { "Calibrate on white: Successful" }
            << QStringList { "cadroSelectCalibration(0)", "cadroMeasMonFreqAndSetIntTime(100)" };
        // Version 1 takes its dark current on a surface before the sheet is used. The argument of
        // the selection follows the screen: 1 for LCD here, 0 for CRT in the next row.
        QTest::newRow("version 1, LCD")
            << GlimoBench::VersionOne << "LCD"
            << QStringList { "Calibrate on plan surface: Successful" }
            << QStringList { "cadroSelectCalibration(1)", "cadroSetDarkCurrentEx()" };
        QTest::newRow("version 1, CRT")
            << GlimoBench::VersionOne << "CRT"
            << QStringList { "Calibrate on plan surface: Successful" }
            << QStringList { "cadroSelectCalibration(0)", "cadroSetDarkCurrentEx()" };
        // Differs from the row above in the serial alone; the same calibration is expected.
        QTest::newRow("Nimo version 1, CRT")
            << GlimoBench::NimoVersionOne << "CRT"
            << QStringList { "Calibrate on plan surface: Successful" }
            << QStringList { "cadroSelectCalibration(0)", "cadroSetDarkCurrentEx()" };
    }

    // The colorimeter is calibrated as its version and the screen need, and passes because
    // the sheet shows the right patches under it.
    void measuresTheShownPatches()
    {
        QFETCH(QString, serial);
        QFETCH(QString, screen);
        QFETCH(QStringList, calibration);
        QFETCH(QStringList, calls);
        GlimoBench bench(serial);
        Start(bench);
        // The flag tells the helper to expect the surface box. It is true for each serial except
        // VersionTwo, so the Nimo row gets the box too.
        QVERIFY(GlimoUser::PlaceOnScreen(screen, serial != GlimoBench::VersionTwo));
        QVERIFY(bench.WaitFinished());
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY2(bench.Harness().status == Quillon::TestPass, qPrintable(log));
        QCOMPARE(bench.DeveloperEntry("Screen type"), "Screen type: " + screen);
        QCOMPARE(bench.UserEntry("Screen type"), "Screen type: " + screen);
        // For a row with an empty list the loop below checks nothing, so this count alone proves
        // that no calibration was logged.
        QCOMPARE(log.count("  Calibrate on"), calibration.size());
        // The part before the colon is the title to look up: "Calibrate on white: Successful" is
        // found under "Calibrate on white" and then compared as a whole.
        for (const QString& line : calibration)
            QCOMPARE(bench.DeveloperEntry(line.section(':', 0, 0)), line);
        QCOMPARE(CalibrationCalls(), calls);
        QCOMPARE(bench.DeveloperEntry(cPlacement), QString(cPlacement) + ": Successful");
        // The patches in their order, each measured after it showed.
        int at = log.indexOf(cPlacement);
        for (const char* patch : { "White", "Gray", "Black", "Red", "Green", "Blue" }) {
            const int next
                = log.indexOf(QString("  %1 measurement: Successful (X=").arg(patch), at);
            // The search starts at the previous hit. If Gray had been logged before White, the
            // search from White's line would find no Gray and give -1, which fails here just as a
            // missing line does.
            QVERIFY2(next > at, patch);
            at = next;
        }
        QCOMPARE(bench.DeveloperEntry("Emission"), "Emission: Successful");
        // The sheet may go only when the event loop runs again, so its absence is polled instead
        // of checked once.
        QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
    }

    // A row can bring in its fault in three ways: a forced result (call and code), a knob with its
    // value, or a prepared reading (Yxy). An empty string or vector leaves that way unused. The
    // last column is the full entry expected in the developer log.
    void failures_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVector<float>>("Yxy");
        QTest::addColumn<QString>("entry");
        const QString surface = "Calibrate on plan surface: Fail (%1)";
        const QString white = "Calibrate on white: Fail (%1)";
        // No result is forced in this row; the code -210 comes about through the light knob alone.
        QTest::newRow("light on the sensor")
            << GlimoBench::VersionOne << "LCD" << QString() << 0 << cKnobSensorLight
            << QVariant(true) << QVector<float>()
            << surface.arg("calibration failed with code -210");
        QTest::newRow("screen type refused")
            << GlimoBench::VersionOne << "CRT"
            << "cadroSelectCalibration" << -7 << QString() << QVariant() << QVector<float>()
            << surface.arg("ScreenType (code -7)");
        // The same call fails in this row and the next. Code -200 has a message of its own, while
        // -9 is reported by its number.
        QTest::newRow("refresh rate not measurable")
            << GlimoBench::VersionTwo << "CRT"
            << "cadroMeasMonFreqAndSetIntTime" << -200 << QString() << QVariant()
            << QVector<float>() << white.arg("could not measure refresh rate of CRT");
        QTest::newRow("refresh rate failed")
            << GlimoBench::VersionTwo << "CRT"
            << "cadroMeasMonFreqAndSetIntTime" << -9 << QString() << QVariant() << QVector<float>()
            << white.arg("calibration failed with code -9");
        QTest::newRow("measurement refused")
            << GlimoBench::VersionTwo << "LCD"
            << "cadroAutoMeasureYxy" << -5 << QString() << QVariant() << QVector<float>()
            << "White measurement: Fail (Measurement failed with code -5)";
        // The reading itself succeeds, but a y of 0 gives no colour: the conversion to X divides
        // by y. The log therefore shows the values instead of an error code.
        QTest::newRow("measurement without y")
            << GlimoBench::VersionTwo << "LCD" << QString() << 0 << QString() << QVariant()
            << QVector<float> { 10.0f, 0.5f, 0.0f }
            << "White measurement: Fail (Measurement failed: no colour in Y=10 x=0.5 y=0)";
        // Held beside the patch, it sees the same sheet background six times.
        QTest::newRow("beside the patch")
            << GlimoBench::VersionTwo << "LCD" << QString() << 0 << cKnobMeasuringSpot
            << QVariant(QPoint(60, 80)) << QVector<float>() << "Emission: Fail";
    }

    // Each failure fails its step with the SDK's code; the repetition that follows is declined.
    void failures()
    {
        QFETCH(QString, serial);
        QFETCH(QString, screen);
        QFETCH(QString, call);
        QFETCH(int, code);
        QFETCH(QString, knob);
        QFETCH(QVariant, value);
        QFETCH(QVector<float>, Yxy);
        QFETCH(QString, entry);
        GlimoBench bench(serial);
        // The control stores results unsigned. The cast wraps a negative code, -7 to 4294967289,
        // and keeps its bits, so the program's log shows -7 again.
        if (!call.isEmpty())
            GlimoBench::Control().SetResult(BenchControl::cGlobal, call, std::uint32_t(code));
        if (!knob.isEmpty())
            GlimoBench::Control().SetKnob(bench.Path(), knob, value);
        // Only one reading is prepared. White is the first patch measured, so it is the one that
        // gets it, as the expected entry says.
        if (!Yxy.isEmpty())
            GlimoBench::Control().SetNextMeasurements(bench.Path(), cYxyKind, { Yxy });
        Start(bench);
        const bool surfaceBox = serial != GlimoBench::VersionTwo;
        // When the surface calibration fails, the repeat question follows at once and no sheet has
        // to be served, so only the two boxes are answered. The other rows get as far as the
        // placement.
        if (entry.startsWith("Calibrate on plan surface"))
            QVERIFY(GlimoUser::Answer("Screen type", screen) && GlimoUser::Answer(cSurface, "OK"));
        else
            QVERIFY(GlimoUser::PlaceOnScreen(screen, surfaceBox));
        // Declining ends the run. Without an answer the program would stay at this question and
        // WaitFinished could not succeed.
        QVERIFY(AnswerRepeat(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString title = entry.section(':', 0, 0);
        QCOMPARE(bench.DeveloperEntry(title), entry);
        // The reason stays in the developer log; the user's entry is cut to the title and the
        // result, for example "White measurement: Fail".
        QCOMPARE(bench.UserEntry(title), title + ": Fail");
        QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
    }

    // The screen question closed without either button: a CRT, calibrated as one.
    void screenQuestionClosed()
    {
        GlimoBench bench(GlimoBench::VersionTwo);
        Start(bench);
        QMessageBox* box = MessageBoxAnswerer::WaitForBox(cTimeout);
        QVERIFY(box);
        QCOMPARE(box->text(), "Screen type");
        // The window's close, not the Escape key (which the CRT button answers).
        QVERIFY(box->close());
        // PlaceOnScreen cannot be used here because it answers the screen question, which was just
        // closed, so the sheet's button is clicked directly.
        QVERIFY(GlimoUser::ClickContinue());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.DeveloperEntry("Screen type"), "Screen type: CRT");
        QCOMPARE(bench.UserEntry("Screen type"), "Screen type: CRT");
        QCOMPARE(bench.DeveloperEntry("Calibrate on white"), "Calibrate on white: Successful");
        QCOMPARE(CalibrationCalls(),
            QStringList({ "cadroSelectCalibration(0)", "cadroMeasMonFreqAndSetIntTime(100)" }));
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
    }

    // A repetition asks for the screen type again and judges six new measurements.
    void repetitionStartsAgain()
    {
        // No serial is given. The steps below expect the behaviour of version 2: no surface box,
        // and a calibration on white for a CRT.
        GlimoBench bench;
        // Beside the patch: six measurements of the sheet's background fail the colour check.
        GlimoBench::Control().SetKnob(bench.Path(), cKnobMeasuringSpot, QPoint(60, 80));
        Start(bench);
        QVERIFY(GlimoUser::PlaceOnScreen("LCD"));
        // Waits for the failure question without answering it. The run stands still at this box,
        // so the spot can be moved before the second pass begins.
        QVERIFY(MessageBoxAnswerer::WaitForBox(cTimeout));
        GlimoBench::Control().SetKnob(bench.Path(), cKnobMeasuringSpot, QPoint(250, 299));
        QVERIFY(AnswerRepeat(QMessageBox::Yes));
        QVERIFY(GlimoUser::PlaceOnScreen("CRT"));
        QVERIFY(bench.WaitFinished());
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY2(bench.Harness().status == Quillon::TestPass, qPrintable(log));
        QVERIFY(log.indexOf("  Screen type: LCD") < log.indexOf("  Screen type: CRT"));
        // One failure from the first pass and one success from the second. The white calibration
        // counts once because the LCD pass does not calibrate.
        QCOMPARE(log.count("  Emission: Fail"), 1);
        QCOMPARE(log.count("  Calibrate on white: Successful"), 1);
        QCOMPARE(log.count("  Emission: Successful"), 1);
    }

    // Closing the sheet stops the run; the placement does not claim success.
    void closingTheSheetAborts()
    {
        GlimoBench bench;
        Start(bench);
        QVERIFY(GlimoUser::Answer("Screen type", "LCD"));
        // The key press needs a sheet that exists and is visible, so the test waits for it first.
        QTRY_VERIFY_WITH_TIMEOUT(VisibleSheet<EmissionDialog>(bench), cTimeout);
        QTest::keyClick(VisibleSheet<EmissionDialog>(bench), Qt::Key_Escape);
        QVERIFY(bench.WaitFinished());
        // An abort differs from a failure: no repeat question comes up, so none is answered here.
        QCOMPARE(bench.Harness().status, int(Quillon::TestAbort));
        QCOMPARE(bench.DeveloperEntry(cPlacement), QString(cPlacement) + ": Fail");
        // The placement was not confirmed, so no measurement may have reached the SDK.
        QVERIFY(!GlimoBench::Control()
                     .CallNames(BenchControl::cGlobal)
                     .contains("cadroAutoMeasureYxy"));
        QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
    }

    // Pulled out while the sheet waits: the wait notices that the colorimeter is gone.
    void unpluggedWhileWaiting()
    {
        GlimoBench bench;
        Start(bench);
        QVERIFY(GlimoUser::Answer("Screen type", "LCD"));
        QTRY_VERIFY_WITH_TIMEOUT(VisibleSheet<EmissionDialog>(bench), cTimeout);
        // Removed only once the sheet is visible, so that the loss falls into the wait for the
        // user and not into the steps before it.
        GlimoBench::Bus().Remove(bench.Path());
        // Unlike closing the sheet, losing the device counts as a failure and raises the repeat
        // question.
        QVERIFY(AnswerRepeat(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        QCOMPARE(
            bench.DeveloperEntry(cPlacement), QString(cPlacement) + ": Fail (Glimo disconnected)");
    }
};

QTEST_MAIN(tst_Glimo2Emission)
#include "tst_Glimo2Emission.moc"
