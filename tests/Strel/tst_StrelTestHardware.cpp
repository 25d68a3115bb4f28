/*
 * Runs the ten steps of the Strel hardware test against a simulated chart reader and plays the
 * user, who answers the print sheet and the question after a failure. Most tests build a
 * StrelBench, plant failures through its Control(), start the run and then wait for the sheet or a
 * message box on the window's thread. The results are read from the two logs, from the harness
 * status (0 passed, 1 failed, 2 stopped) and from the recorded SDK calls. StrelBench resets the
 * simulated SDK when it is built, so failures must be planted after that and, as a rule, before
 * Start.
 */
#include "Strel/StrelPrintDialog.h"
#include "Strel/StrelTestHardware.h"
#include "StrelBench.h"
#include "Support/ButtonPresser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"
#include "Support/WorkerCall.h"

#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using QuillonTest::ButtonPresser;
using QuillonTest::MessageBoxAnswerer;
using QuillonTest::VisibleSheet;

namespace {

// What the user does on the print sheet.
enum class OnSheet { Skip, Escape, Cancel, Nothing };

using Script = std::function<void(StrelBench&)>;

// The buttons of both pages are children of the sheet all the time. Being visible is what tells
// which page shows: Skip belongs to the print page, Cancel to the insert page.
QPushButton* VisibleButton(QWidget& sheet, const QString& text)
{
    for (auto* button : sheet.findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// The print sheet once it shows, with the button that the user presses visible.
StrelPrintDialog* WaitForSheet(StrelBench& bench, const QString& button)
{
    StrelPrintDialog* sheet = nullptr;
    // The sheet is looked up afresh on each try, since the run creates it on its own time. After
    // 30 seconds the result is null, even if a sheet is there but shows the other page.
    const bool shown = QTest::qWaitFor(
        [&] {
            sheet = VisibleSheet<StrelPrintDialog>(bench);
            return sheet && VisibleButton(*sheet, button);
        },
        30000);
    return shown ? sheet : nullptr;
}

} // namespace

// Both types travel through the data table in a QVariant. The registrations need global scope, so
// they follow the unnamed namespace and do not stand inside it.
Q_DECLARE_METATYPE(OnSheet)
Q_DECLARE_METATYPE(Script)

// The hardware test on the simulated chart reader, its failures scripted.
class tst_StrelTestHardware : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    // Skip, and the hands insert the chart: all ten steps pass, the sheet closes before the
    // chart is read, and the mechanics go home at the end.
    void healthyInstrument()
    {
        StrelBench bench;
        // Waits for the button from before the start of the run. It is declared after the bench
        // and so is destroyed before it.
        ButtonPresser skip("Skip");
        bench.Start({ StrelBench::Make<StrelTestHardware>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(skip.Presses(), 1);
        for (const char* title : { "Illumination", "X-motor", "Home sensor", "Line sensor",
                 "Spectral sensor", "No paper in device", "Print Strel test chart",
                 "Paper detection", "Y-motor", "X/Y scale" }) {
            QCOMPARE(bench.DeveloperEntry(title), QString(title) + ": Successful");
            QCOMPARE(bench.UserEntry(title), QString(title) + ": Successful");
        }
        const QStringList calls = bench.Control().Calls(BenchControl::cGlobal);
        // The bench's constructor makes the same two calls but then clears the record, so this
        // first entry and the single move home come from the test itself.
        QCOMPARE(calls.first(), "STREL_SetOption(Reset, All)");
        QCOMPARE(calls.last(), "STREL_MoveHome()");
        QCOMPARE(calls.count("STREL_MoveHome()"), 1);
        QVERIFY(!VisibleSheet<StrelPrintDialog>(bench));
    }

    void failures_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<OnSheet>("onSheet");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("notRun");

        // The key is answered with "no", and the SDK is given a reason and a code to report.
        // Failing 24108 thus gives the developer "Illumination: Fail (part silent - 52)" and the
        // user just "Illumination: Fail". The captured pointer stays good because the keys are
        // string literals.
        const auto failing = [](const char* key) {
            return Script([key](StrelBench& bench) {
                bench.SetOption(key, "no");
                bench.SetOption("ExtendedErrorInformation", "part silent");
                bench.SetOption("LastErrorCode", "52");
            });
        };
        const QString explained = ": Fail (part silent - 52)";
        // The last column names a later step, not always the very next one. It must have no entry
        // in the log, which shows that the run stopped at the failure.
        QTest::newRow("illumination") << failing("24108") << OnSheet::Nothing << "Illumination"
                                      << "Illumination" + explained << "Illumination: Fail"
                                      << "Line sensor";
        QTest::newRow("X motor, so the home sensor does not run")
            << failing("24112") << OnSheet::Nothing << "X-motor"
            << "X-motor" + explained << "X-motor: Fail"
            << "Home sensor";
        QTest::newRow("line sensor, second half")
            << failing("24109") << OnSheet::Nothing << "Line sensor"
            << "Line sensor" + explained << "Line sensor: Fail"
            << "Spectral sensor";
        QTest::newRow("spectral sensor")
            << failing("24110") << OnSheet::Nothing << "Spectral sensor"
            << "Spectral sensor" + explained << "Spectral sensor: Fail"
            << "No paper in device";
        // A chart found in the device is not an SDK error, so the explanation is empty and the
        // code 0, which gives "( - 0)". The user gets a tip on what to do.
        QTest::newRow("paper in the device")
            << Script([](StrelBench& bench) {
                   bench.Control().SetResult(
                       BenchControl::cGlobal, "STREL_IsChartInserted", STREL_CHART_INSERTED);
               })
            << OnSheet::Nothing << "No paper in device"
            << "No paper in device: Fail ( - 0)"
            << "No paper in device: Fail\n\n\nTip:\nPlease remove the paper from Strel."
            << "Print Strel test chart";
        // A result that is an error, here 33, fails the same step with the same tip for the user,
        // while the developer sees the sensor's text and the code.
        QTest::newRow("chart sensor error at the paper check")
            << Script([](StrelBench& bench) {
                   bench.Control().SetResult(BenchControl::cGlobal, "STREL_IsChartInserted", 33);
               })
            << OnSheet::Nothing << "No paper in device"
            << "No paper in device: Fail (chart sensor failed - 33)"
            << "No paper in device: Fail\n\n\nTip:\nPlease remove the paper from Strel."
            << "Print Strel test chart";
        // The empty Script plants nothing: the instrument is healthy and only closing the sheet
        // makes the step fail.
        QTest::newRow("print sheet closed")
            << Script() << OnSheet::Escape << "Print Strel test chart"
            << "Print Strel test chart: Fail (Aborted)"
            << "Print Strel test chart: Fail (Aborted)\n"
            << "Paper detection";
        // With the hands off nobody inserts the chart. Otherwise the paper detection could succeed
        // before Cancel is pressed.
        QTest::newRow("insert page cancelled")
            << Script([](StrelBench& bench) { bench.Control().SetHands(bench.StrelPath(), false); })
            << OnSheet::Cancel << "Paper detection"
            << "Paper detection: Fail (Aborted)"
            << "Paper detection: Fail (Aborted)\n"
            << "Y-motor";
        QTest::newRow("no chart within the time")
            << Script([](StrelBench& bench) { bench.Control().SetHands(bench.StrelPath(), false); })
            << OnSheet::Skip << "Paper detection"
            << "Paper detection: Fail (Timeout)"
            << "Paper detection: Fail (Timeout)\n"
            << "Y-motor";
        // The planted "part silent - 52" does not appear here. Both steps that read the chart use
        // a fixed text, the same for user and developer, since a wrong chart can be the cause as
        // well.
        QTest::newRow("wrong chart for the Y motor")
            << failing("24113") << OnSheet::Skip << "Y-motor"
            << "Y-motor: Fail (Not working or wrong test chart)"
            << "Y-motor: Fail (Not working or wrong test chart)\n"
            << "X/Y scale";
        // This is the last step, so there is no later one to name.
        QTest::newRow("wrong chart for the X/Y scale")
            << failing("24114") << OnSheet::Skip << "X/Y scale"
            << "X/Y scale: Fail (Not Ok or wrong test chart)"
            << "X/Y scale: Fail (Not Ok or wrong test chart)\n"
            << QString();
    }

    // Each failure gives its texts, and the user is asked whether to repeat the test.
    void failures()
    {
        QFETCH(Script, script);
        QFETCH(OnSheet, onSheet);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(QString, user);
        QFETCH(QString, notRun);
        StrelBench bench;
        // Calling an empty std::function throws, and one row has no script. The script runs after
        // the bench is built, whose reset would undo it.
        if (script)
            script(bench);
        bench.Start({ StrelBench::Make<StrelTestHardware>() });
        if (onSheet == OnSheet::Skip || onSheet == OnSheet::Cancel) {
            StrelPrintDialog* sheet = WaitForSheet(bench, "Skip");
            QVERIFY(sheet);
            QTest::mouseClick(VisibleButton(*sheet, "Skip"), Qt::LeftButton);
        }
        if (onSheet == OnSheet::Cancel) {
            // Once the test has seen the insert page: the sheet keeps only its latest state.
            QTRY_VERIFY_WITH_TIMEOUT(
                !bench.DeveloperEntry("Print Strel test chart").isEmpty(), 30000);
            StrelPrintDialog* sheet = WaitForSheet(bench, "Cancel");
            QVERIFY(sheet);
            QTest::mouseClick(VisibleButton(*sheet, "Cancel"), Qt::LeftButton);
        }
        if (onSheet == OnSheet::Escape) {
            StrelPrintDialog* sheet = WaitForSheet(bench, "Skip");
            QVERIFY(sheet);
            QTest::keyClick(sheet, Qt::Key_Escape);
        }
        // The run stops at this question until it is answered, so it has to be found and clicked
        // before WaitFinished can succeed. Rows with OnSheet::Nothing get here without the sheet
        // being touched.
        QMessageBox* box = MessageBoxAnswerer::WaitForBox(30000);
        QVERIFY(box);
        QVERIFY(box->text() == "Test failed");
        // No ends the run as failed, status 1; Yes would start the test again.
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.DeveloperEntry(title), developer);
        const QString log = bench.Harness().UserLog();
        // The user's text can go over several lines because of the tip, so it is searched for in
        // the whole log, with the two blanks that indent an entry.
        QVERIFY2(log.contains("  " + user), qPrintable(log));
        if (!notRun.isEmpty())
            QCOMPARE(bench.DeveloperEntry(notRun), QString());
        QVERIFY(!VisibleSheet<StrelPrintDialog>(bench));
        // The mechanics go home after a failure at whichever step, not only after a full pass.
        QCOMPARE(bench.Control().Calls(BenchControl::cGlobal).last(), "STREL_MoveHome()");
    }

    // An error of the chart sensor while the user inserts the chart: the SDK explains it.
    void chartSensorErrorOnTheInsertPage()
    {
        StrelBench bench;
        bench.Control().SetHands(bench.StrelPath(), false);
        bench.Start({ StrelBench::Make<StrelTestHardware>() });
        StrelPrintDialog* sheet = WaitForSheet(bench, "Skip");
        QVERIFY(sheet);
        // Set only once the sheet is showing, because the earlier step "No paper in device" asks
        // the same function and would already fail with 45. Skip comes after it, so the insert
        // page meets the error.
        bench.Control().SetResult(BenchControl::cGlobal, "STREL_IsChartInserted", 45);
        QTest::mouseClick(VisibleButton(*sheet, "Skip"), Qt::LeftButton);
        // Click waits up to 30 seconds for the box by itself, so no separate wait is needed.
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 30000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.DeveloperEntry("Paper detection"),
            "Paper detection: Fail (chart sensor failed - 45)");
        QCOMPARE(bench.UserEntry("Paper detection"), "Paper detection: Fail");
    }

    // A repeat after a time-out starts from a reset SDK with a fresh sheet, and passes.
    void repeatAfterTimeout()
    {
        StrelBench bench;
        bench.Control().SetHands(bench.StrelPath(), false);
        ButtonPresser skip("Skip");
        bench.Start({ StrelBench::Make<StrelTestHardware>() });
        QVERIFY(MessageBoxAnswerer::WaitForBox(30000));
        // The hands must be back before Yes is clicked, or the second attempt would run into the
        // same time-out.
        bench.Control().SetHands(bench.StrelPath(), true);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        // One press for each attempt shows that the repeat opened a sheet of its own and did not
        // carry on with the old one.
        QCOMPARE(skip.Presses(), 2);
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY(log.contains("Paper detection: Fail (Timeout)"));
        QVERIFY(log.contains("Repeating test 2..."));
        QVERIFY(log.contains("Paper detection: Successful"));
        // The bench's own reset is not in the record, so the two entries are one for each attempt.
        QCOMPARE(
            bench.Control().Calls(BenchControl::cGlobal).count("STREL_SetOption(Reset, All)"), 2);
    }

    // Stop while the print sheet waits: the run ends with ABORT and no question.
    void stopOnThePrintSheet()
    {
        StrelBench bench;
        bench.Start({ StrelBench::Make<StrelTestHardware>() });
        QVERIFY(WaitForSheet(bench, "Skip"));
        // The run is waiting for the sheet at this moment, so the stop has to end that wait and
        // close the sheet without help from the user.
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 2);
        QCOMPARE(bench.DeveloperEntry("Print Strel test chart"),
            "Print Strel test chart: Fail (Aborted)");
        // The run is already over, so a short wait is enough to show that no question was asked.
        QVERIFY(!MessageBoxAnswerer::WaitForBox(100));
        QVERIFY(!VisibleSheet<StrelPrintDialog>(bench));
    }

    void stopDuringAStepThatDoesNotWait_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("title");
        // The text must equal the recorded form of the call, with its argument, since the watcher
        // compares whole strings.
        QTest::newRow("a self-diagnosis check") << "STREL_GetOption(24110)"
                                                << "Spectral sensor";
        QTest::newRow("the paper check") << "STREL_IsChartInserted()"
                                         << "No paper in device";
    }

    // Stop while a step asks the instrument: the step's texts say so, and the run ends with
    // ABORT and no question.
    void stopDuringAStepThatDoesNotWait()
    {
        QFETCH(QString, call);
        QFETCH(QString, title);
        StrelBench bench;
        // The watcher sees each SDK call as it is made, so the stop falls exactly inside the
        // chosen step and does not depend on timing. The bench is held by reference, so the
        // watcher must not outlive it.
        bench.Control().SetCallWatcher([&bench, call](const QString&, const QString& made) {
            if (made == call)
                bench.Harness().Abort();
        });
        // A shared_ptr runs its deleter even for a null pointer, so this acts as a guard that also
        // works when a check below leaves the function early. Being declared after the bench, it
        // removes the watcher before the bench is destroyed.
        const std::shared_ptr<void> unwatch(
            nullptr, [](void*) { StrelBench::Control().SetCallWatcher(nullptr); });
        bench.Start({ StrelBench::Make<StrelTestHardware>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 2);
        // The instrument had given a good answer, so the step counts as successful and the stop is
        // only noted behind it. The run as a whole still ends with status 2.
        QCOMPARE(bench.DeveloperEntry(title), title + ": Successful (Aborted)");
        QCOMPARE(bench.UserEntry(title), title + ": Successful (Aborted)");
        QVERIFY(!MessageBoxAnswerer::WaitForBox(100));
    }

    // The sheet closed after the print step saw the insert page and before the paper
    // detection looks: the detection fails as aborted without waiting.
    void paperDetectionFindsTheSheetClosed()
    {
        StrelBench bench;
        bench.Control().SetHands(bench.StrelPath(), false);
        StrelSuite suite(&bench, bench.StrelPath());
        StrelTestHardware test(&suite);
        // No harness runs here: the steps are made and called one by one, so that the sheet can be
        // closed exactly between two of them.
        test.CreateTests();
        // Steps count from 0, so these are the seventh and eighth of the ten titles in
        // healthyInstrument.
        const int print = 6;
        const int detection = 7;
        QString user;
        QString developer;
        {
            ButtonPresser skip("Skip");
            // The step waits for the sheet, which lives on this thread. It has to run on a worker
            // while this thread goes on handling events, or neither would get further.
            QuillonTest::WorkerCall step([&] { test.ExecuteStep(print); });
            QVERIFY(step.WaitFinished(30000));
        }
        QVERIFY(test.GetLastTestResult(user, developer));
        QCOMPARE(developer.trimmed(), "Print Strel test chart: Successful");
        // The Cancel button is visible only on the insert page, so this also confirms that Skip
        // has turned the page.
        StrelPrintDialog* sheet = WaitForSheet(bench, "Cancel");
        QVERIFY(sheet);
        QTest::mouseClick(VisibleButton(*sheet, "Cancel"), Qt::LeftButton);
        {
            QuillonTest::WorkerCall step([&] { test.ExecuteStep(detection); });
            QVERIFY(step.WaitFinished(30000));
        }
        QVERIFY(!test.GetLastTestResult(user, developer));
        QCOMPARE(developer.trimmed(), "Paper detection: Fail (Aborted)");
        QCOMPARE(user.trimmed(), "Paper detection: Fail (Aborted)");
        // The earlier paper check was not run here, so a call in the record could only come from
        // the detection. None shows that it looked at the sheet's state first.
        QVERIFY(!bench.Control().Calls(BenchControl::cGlobal).contains("STREL_IsChartInserted()"));
        // Without a harness the test has to be torn down by hand, on a worker like its steps.
        QuillonTest::WorkerCall tearDown([&] { test.TearDown(); });
        QVERIFY(tearDown.WaitFinished(30000));
    }

    // The chart reader unplugged while the print sheet waits: the wait ends, the step says why.
    void unpluggedOnThePrintSheet()
    {
        StrelBench bench;
        bench.Start({ StrelBench::Make<StrelTestHardware>() });
        QVERIFY(WaitForSheet(bench, "Skip"));
        // Pulled out only once the sheet is showing, so the disconnection meets a step that waits
        // for the user and not one that talks to the instrument.
        StrelBench::Bus().Remove(StrelBench::StrelPath());
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 30000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.DeveloperEntry("Print Strel test chart"),
            "Print Strel test chart: Fail (device disconnected)");
        QCOMPARE(bench.UserEntry("Print Strel test chart"),
            "Print Strel test chart: Fail (Device disconnected)");
        QVERIFY(!VisibleSheet<StrelPrintDialog>(bench));
        // The bus is shared by the whole program and StrelPath() keeps its first result. The
        // instrument therefore goes back to the same port with the same serial number, and must
        // get the same path for other tests to find it.
        QCOMPARE(StrelBench::Bus().AddInstrument(Korvel::Utilities::USB::cUSB_Strel, "1-1",
                     StrelBench::Bus().Root(), "1000601"),
            StrelBench::StrelPath());
    }
};

QTEST_MAIN(tst_StrelTestHardware)
#include "tst_StrelTestHardware.moc"
