/*
 * Runs the button and dial test against a simulated instrument and checks its status, its log
 * entries and what it leaves behind. Each row of run_data is a scenario: "before" scripts the
 * instrument ahead of the start, and "act" plays the user once the sheet shows. The steps are tied
 * to the number of button reads in the SDK call log, not to fixed delays. The two cases at the end
 * call the device message callback and the retry check directly, without a run.
 */
#include "Dablo/DabloButtonPosition.h"
#include "Dablo/DabloDeviceDialog.h"
#include "Dablo/DabloDeviceInfo.h"
#include "DabloBench.h"
#include "Support/VisibleSheet.h"
#include "Tests/TestWait.h"
#include "Utilities/System/Timing.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>
#include <utility>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using Korvel::Utilities::Time::Timing;
namespace DabloSdk = Korvel::Sdk::Dablo;
// What the user does once the sheet shows.
using Act = std::function<void(DabloBench&)>;
// Lets a function travel through a test data column.
Q_DECLARE_METATYPE(Act)

namespace {

// Gives null while no sheet is visible, so callers wait for it or check the pointer.
DabloDeviceDialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<DabloDeviceDialog>(window);
}

// Waits until the sheet shows the instruction.
bool Shows(QWidget& window, const QString& instruction)
{
    // The sheet is looked up afresh at each poll, because it may not exist yet when the wait
    // begins. The text has to match a label exactly, and the wait gives up after 20 seconds.
    return QTest::qWaitFor(
        [&] {
            DabloDeviceDialog* sheet = Sheet(window);
            if (!sheet)
                return false;
            for (auto* label : sheet->findChildren<QLabel*>())
                if (label->text() == instruction)
                    return true;
            return false;
        },
        20000);
}

const QString cPress = QStringLiteral("Please press the Dablo button");
const QString cDown
    = QStringLiteral("Turn your Dablo dial to the down position, and press the Dablo button");

// An absolute count over the call log, so the thresholds built on it rely on the log starting
// empty with each bench.
int ButtonReads()
{
    return DabloBench::Control().Calls(BenchControl::cGlobal).filter("DABLO_ButtonPressed").size();
}

// Once the press phase has begun: it reads the button after it forgot what came before, so an
// action before that read is not the phase's.
bool PressPhaseBegun()
{
    // Reads one and two forget the past and take the starting state, so a third read means that
    // the press phase is polling.
    return QTest::qWaitFor([] { return ButtonReads() >= 3; }, 20000);
}

// Presses, and releases once the test has read the button.
bool Press(const QString& path)
{
    // Counted before the press, so a read that follows at once is not missed.
    const int reads = ButtonReads();
    DabloSdk::PressButton(path);
    const bool read = QTest::qWaitFor([reads] { return ButtonReads() > reads; }, 20000);
    // The button is let go even if the wait ran out, and the result then tells the caller that the
    // press went unseen.
    DabloSdk::ReleaseButton(path);
    return read;
}

} // namespace

// The button and dial-position test on the bench, each case one run of the information test
// (which names the instrument) and this test.
class tst_DabloButtonPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after a failed case too, so a box it left open cannot be taken for the next case's
    // question.
    void cleanup() { QuillonTest::MessageBoxAnswerer::CloseAll(); }

    // Status 0 is a pass, 1 a failure and 2 a stop. The question whether to repeat is expected for
    // the failures alone. An empty function in "act" or "before" is skipped.
    void run_data()
    {
        QTest::addColumn<bool>("hands");
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<bool>("repeatQuestion");
        // What the instrument answers, scripted before the run or at a call the test makes, so
        // that no outcome depends on when a hand acts.
        QTest::addColumn<Act>("before");

        // This also creates the bus and its instrument on first use. The functions below keep
        // their own copy of the path, since they run after this method has returned.
        const QString path = DabloBench::DabloPath();
        QTest::newRow("the hands") << true << Act([](DabloBench&) {}) << 0 << "Ambient position"
                                   << "Ambient position: Successful"
                                   << "ambient position: Successful" << false << Act();
        // Nobody acts, so the press phase runs out of time. The developer's entry names the phase
        // and the last state read, the user's just the timeout.
        QTest::newRow("no press") << false << Act([](DabloBench&) {}) << 1 << "Button"
                                  << "Button: Fail (Timeout)"
                                  << "Button: Fail (Timeout - not pressed: button not pressed)"
                                  << true << Act();
        // The tap begins and ends between two reads, so the SDK reports a press that is already
        // over. The test wants to see the button held down and fails.
        QTest::newRow("a press too quick to see") << false << Act([](DabloBench&) {
            QVERIFY(PressPhaseBegun());
            DabloSdk::TapButton(DabloBench::DabloPath());
        }) << 1 << "Button"
                                                  << "Button: Fail"
                                                  << "Button: Fail (Button at 'not pressed': "
                                                     "button was pressed)"
                                                  << true << Act();
        // The bench leaves the dial at the calibration position. The second press confirms that
        // position, so the step fails at once with the position it found instead of timing out.
        QTest::newRow("pressed and released, the dial left where it is")
            << false << Act([path](DabloBench& bench) {
                   QVERIFY(Press(path));
                   QVERIFY(Shows(bench, cDown));
                   QVERIFY(Press(path));
               })
            << 1 << "Substrate position"
            << "Substrate position: Fail"
            << "substrate position: Fail (Wrong position: calibration position)" << true << Act();
        // The right position is not enough by itself: without a confirming press the step waits
        // until its time is up and reports where the dial stands.
        QTest::newRow("the dial right, no press") << false << Act([path](DabloBench& bench) {
            QVERIFY(Press(path));
            QVERIFY(Shows(bench, cDown));
            DabloSdk::TurnDial(path, 0);
        }) << 1 << "Substrate position"
                                                  << "Substrate position: Fail (Timeout)"
                                                  << "substrate position: Fail (Timeout - "
                                                     "Current position: substrate position)"
                                                  << true << Act();
        QTest::newRow("unplugged: the SDK's code") << false << Act([](DabloBench&) {
            QVERIFY(PressPhaseBegun());
            // The error is in place before the event fires, so a step woken by the event already
            // reads it.
            DabloBench::Control().SetResult(BenchControl::cGlobal, "DABLO_ButtonPressed",
                DABLO_DeviceNotConnected, Repeat::Always);
            DabloBench::Control().FireEvent(
                DabloBench::DabloPath(), DABLO_MessageDeviceDisconnected);
        }) << 1 << "Button"
                                                   << "Button: Fail"
                                                   << "Button: Fail (device not connected at "
                                                      "'not pressed')"
                                                   << true << Act();
        // The sheet can be used without a check because run() has waited for it. An abort leaves
        // no verdict, hence the empty texts.
        QTest::newRow("the sheet's Abort") << false << Act([](DabloBench& bench) {
            for (auto* button : Sheet(bench)->findChildren<QPushButton*>())
                if (button->text() == "Abort")
                    QTest::mouseClick(button, Qt::LeftButton);
        }) << 2 << "Button"
                                           << ""
                                           << "" << false << Act();
        // Builds a "before" function that holds the button down from the start. With a value
        // given, two reads pass as normal and the third answers with that value once. Without one,
        // the button just stays down.
        const auto held = [path](std::optional<DABLO_ResultType> third) {
            return Act([path, third](DabloBench&) {
                DabloSdk::PressButton(path);
                // The test reads the button once to forget it, then its state, then waits.
                if (third)
                    DabloBench::Control().SetResult(
                        BenchControl::cGlobal, "DABLO_ButtonPressed", *third, Repeat::Once, 2);
            });
        };
        // The second read finds the button down, so the test first waits for its release, and the
        // timeout names that phase, "initial down".
        QTest::newRow("held at the start, never released")
            << false << Act() << 1 << "Button"
            << "Button: Fail (Timeout)"
            << "Button: Fail (Timeout - initial down: button pressed)" << true
            << held(std::nullopt);
        QTest::newRow("held at the start, then an SDK error")
            << false << Act() << 1 << "Button"
            << "Button: Fail"
            << "Button: Fail (communication error at 'not pressed')" << true
            << held(DABLO_CommunicationError);
        // A press seen in passing is no release either, so it ends the waiting with a failure.
        QTest::newRow("held at the start, then a press seen in passing")
            << false << Act() << 1 << "Button"
            << "Button: Fail"
            << "Button: Fail (Button at 'not pressed': button was pressed)" << true
            << held(DABLO_ButtonWasPressed);
        // Not pressed at first, pressed from the press phase on.
        const auto pressedFromThePressPhase = [] {
            // Skips two reads, so the test starts with a released button and finds it pressed from
            // the third read on.
            DabloBench::Control().SetResult(BenchControl::cGlobal, "DABLO_ButtonPressed",
                DABLO_ButtonIsPressed, Repeat::Always, 2);
        };
        // The press phase succeeds on the third read. The release phase then keeps reading
        // "pressed" until it times out, hence "not released".
        QTest::newRow("pressed, never released")
            << false << Act() << 1 << "Button"
            << "Button: Fail (Timeout)"
            << "Button: Fail (Timeout - not released: button pressed)" << true
            << Act([pressedFromThePressPhase](DabloBench&) { pressedFromThePressPhase(); });
        QTest::newRow("pressed, then an SDK error")
            << false << Act() << 1 << "Button"
            << "Button: Fail"
            << "Button: Fail (communication error at 'not released')" << true
            << Act([pressedFromThePressPhase](DabloBench&) {
                   // The third read must succeed as a press first, so that the error falls into
                   // the release phase.
                   pressedFromThePressPhase();
                   // The fourth read is the release phase's first.
                   auto reads = std::make_shared<int>(0);
                   DabloBench::Control().SetCallWatcher(
                       [reads](const QString&, const QString& call) {
                           // The counter rises for button reads alone, since the name is compared
                           // first. It sits behind a shared pointer, so copies of the watcher
                           // count together.
                           if (call == "DABLO_ButtonPressed()" && ++*reads == 4)
                               DabloBench::Control().SetResult(BenchControl::cGlobal,
                                   "DABLO_ButtonPressed", DABLO_CommunicationError, Repeat::Always);
                       });
               });
        // At the first position step's switch of the button mode.
        const auto atThePositionSteps = [](std::function<void(DabloBench&)> action) {
            // Wraps an action so that it runs inside the SDK call that marks the position steps.
            // The watcher keeps a reference to the bench, so it has to be removed before the bench
            // is destroyed.
            return Act([action](DabloBench& bench) {
                auto done = std::make_shared<bool>(false);
                DabloBench::Control().SetCallWatcher(
                    [action, done, &bench](const QString&, const QString& call) {
                        // The same switch is logged again later. The exchange returns false the
                        // first time and true from then on, so the action runs once.
                        if (call == "DABLO_SetOption(UseAdvancedButtonPressMode, no)"
                            && !std::exchange(*done, true))
                            action(bench);
                    });
            });
        };
        // The hands take care of the button phase, and from the position steps on each reading of
        // the dial fails.
        QTest::newRow("the dial unreadable in a position step")
            << true << Act() << 1 << "Substrate position"
            << "Substrate position: Fail"
            << "substrate position: Fail (communication error)" << true
            << atThePositionSteps([](DabloBench&) {
                   DabloBench::Control().SetResult(BenchControl::cGlobal, "DABLO_GetSensorPosition",
                       DABLO_CommunicationError, Repeat::Always);
               });
        // The stop arrives while the step is inside an SDK call, and it still ends with status 2
        // and no verdict.
        QTest::newRow("a stop in a position step")
            << true << Act() << 2 << "Substrate position" << QString() << QString() << false
            << atThePositionSteps([](DabloBench& bench) { bench.Harness().Abort(); });
    }

    void run()
    {
        QFETCH(bool, hands);
        QFETCH(Act, act);
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        QFETCH(bool, repeatQuestion);
        QFETCH(Act, before);

        // The bench's constructor resets the simulation, so the hands and the scripted answers
        // must be set after it.
        DabloBench bench;
        bench.Control().SetHands(bench.DabloPath(), hands);
        // Scripted ahead of Start, so the answers are in place for the first button read. The
        // guard below is declared after the bench and so goes first, even when a check returns
        // early.
        if (before)
            before(bench);
        // Whatever happens below, the watcher goes with this bench.
        const std::shared_ptr<void> unwatch(
            nullptr, [](void*) { DabloBench::Control().SetCallWatcher(nullptr); });
        bench.Start(
            { DabloBench::Make<DabloDeviceInfo>(), DabloBench::Make<DabloButtonPosition>() });
        // Where the test plays the user, it waits for the first instruction so that the action
        // starts from a known point. The other cases do not touch the sheet from here.
        if (!hands && !before) {
            QTRY_VERIFY(Sheet(bench));
            QCOMPARE(Sheet(bench)->windowTitle(), "Button and Sensor Position Test");
            QVERIFY(Shows(bench, cPress));
        }
        if (act)
            act(bench);
        // The run waits for an answer after a failure, and No lets it end. If no box comes, the
        // developer log is printed to show how far the run got.
        if (repeatQuestion) {
            QMessageBox* question = QuillonTest::MessageBoxAnswerer::WaitForBox(20000);
            QVERIFY2(question, qPrintable(bench.Harness().DeveloperLog()));
            QCOMPARE(question->text(), "Test failed");
            QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::No));
        }
        QVERIFY(bench.WaitFinished());
        const QString log = bench.Harness().DeveloperLog();
        QCOMPARE(bench.Harness().status, status);
        QCOMPARE(DabloBench::Entry(bench.Harness().UserLog(), title).trimmed(), user);
        // The positions' developer titles are the SDK's texts.
        const QString developerTitle = title == "Button" ? title : title.toLower();
        QCOMPARE(DabloBench::Entry(log, developerTitle), developer);
        // The sheet and the callback are gone with the test, the button mode is back.
        QTRY_VERIFY(bench.findChildren<DabloDeviceDialog*>().isEmpty());
        const QStringList calls = bench.Control().Calls(BenchControl::cGlobal);
        // The last call that concerns the message handler has to be its removal, so the SDK holds
        // no callback into a finished test.
        QCOMPARE(calls.filter("MessageHandler").last(), "DABLO_RemoveDeviceMessageHandler(null)");
        QCOMPARE(calls.filter("UseAdvancedButtonPressMode").last(),
            "DABLO_SetOption(UseAdvancedButtonPressMode, no)");
        // A stopped step ends without a verdict.
        if (status == 2)
            QVERIFY2(log.contains("  " + developerTitle + "\n"), qPrintable(log));
        if (hands && status == 0) {
            // The hands have turned the dial back to the calibration position, where the bench
            // started it.
            QCOMPARE(DabloSdk::DialPosition(bench.DabloPath()), 1);
            // Counts the successes of both tests in the run, so a skipped step shows even if the
            // final entry is right.
            QCOMPARE(log.count(": Successful"), 7);
        }
    }

    // A device message wakes the waiting step only when it carries the suite's instrument.
    void deviceMessageOfAnotherInstrument()
    {
        DabloBench bench;
        QuillonTest::SelectedTests<DabloSuite> suite(&bench, bench.DabloPath(), {});
        suite.SetSerial("5000124");
        DabloButtonPosition test(&suite);
        // Calls the callback as the SDK would, with the test as its context. The foreign serial
        // number goes first, because once the event is seen the flag could no longer show that a
        // message was ignored.
        DabloButtonPosition::MyDeviceMessageFunction(DABLO_MessageButtonPressed, "5000125", &test);
        QVERIFY(!test.Wait()->Peek().eventSeen);
        DabloButtonPosition::MyDeviceMessageFunction(DABLO_MessageButtonPressed, "5000124", &test);
        QVERIFY(test.Wait()->Peek().eventSeen);
    }

    // A repeat is offered only while the instrument whose chip the suite knows is connected.
    void repeatOnlyForTheSameInstrument()
    {
        DabloBench bench;
        QuillonTest::SelectedTests<DabloSuite> suite(&bench, bench.DabloPath(), {});
        DabloButtonPosition test(&suite);
        // Taken from the SDK, so the suite knows the chip that is really connected and the first
        // check can pass.
        suite.SetChipID(QString::fromUtf8(DABLO_GetOption("ChipId")));
        QVERIFY(test.AllowsRetry());
        bench.Control().SetKnob(bench.DabloPath(), DabloSdk::cKnobChipId, "ff-00000000000001");
        QVERIFY(!test.AllowsRetry());
        // The suite's chip matches again, which leaves the lost connection as the one reason to
        // refuse.
        suite.SetChipID("ff-00000000000001");
        bench.Control().SetResult(
            BenchControl::cGlobal, "DABLO_IsConnected", DABLO_DeviceNotConnected);
        QVERIFY(!test.AllowsRetry());
    }
};

QTEST_MAIN(tst_DabloButtonPosition)
#include "tst_DabloButtonPosition.moc"
