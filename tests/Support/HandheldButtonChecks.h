#pragma once

#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"
#include "Support/WindowFinder.h"
#include "Utilities/System/Timing.h"

#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QtTest>

#include <functional>

namespace QuillonTest {

// The button test's rows and checks that both handheld families share. Rig names the family's
// Bench and Dialog, Path(), its SDK's prefix (Sdk, "NYVEL_"), how the open and button tests
// start (Start), how another instrument is plugged in (AddInstrument), the instrument's
// disconnection text (Disconnected), the repeat question's tip (Tip), and what else the waiting
// sheet shows (CheckWaitingSheet).
template <class Rig> class HandheldButtonChecks
{
public:
    using Bench = typename Rig::Bench;
    using Dialog = typename Rig::Dialog;
    // What the hands (or the user) do once the sheet shows.
    using Act = std::function<void(Bench&)>;

    static Dialog* Sheet(QWidget& window) { return VisibleSheet<Dialog>(window); }

    static void Fire(Bench& bench, unsigned int event)
    {
        bench.Control().FireEvent(Rig::Path(), event);
    }

    // Waits until the sheet of the running button test shows its bar, that is, waits for the
    // press.
    static bool SheetWaits(Bench& bench)
    {
        if (!QTest::qWaitFor([&bench] { return Sheet(bench) != nullptr; }, 10000))
            return false;
        return QTest::qWaitFor(
            [&bench] {
                return Sheet(bench)
                    && Sheet(bench)->template findChild<QProgressBar*>()->isVisible();
            },
            10000);
    }

    // The columns and the rows of both families; a family adds its own after them.
    static void WaitsData()
    {
        QTest::addColumn<bool>("hands");
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<bool>("repeatQuestion");
        // 100: the button test's time-out takes well under a second; 10: an action has several
        // seconds to beat it even on a busy machine.
        QTest::addColumn<double>("speed");

        const Act nothing = [](Bench&) {};
        const QString pass = "Button: Successful";
        const QString timeout = "Button: Fail (Timeout)";
        const QString aborted = "Button: Fail (Aborted)";
        QTest::newRow("the hands press") << true << nothing << 0 << pass << pass << false << 100.0;
        QTest::newRow("press by event") << false << Act([](Bench& bench) { Fire(bench, 1); }) << 0
                                        << pass << pass << false << 10.0;
        // The press, and at once another event: the press still counts.
        QTest::newRow("press, then another event") << false << Act([](Bench& bench) {
            Fire(bench, 1);
            Fire(bench, 2);
        }) << 0 << pass << pass << false << 10.0;
        QTest::newRow("no press") << false << nothing << 1 << timeout << timeout << true << 100.0;
        QTest::newRow("ready and attached only wake") << false << Act([](Bench& bench) {
            Fire(bench, 2);
            Fire(bench, 17);
        }) << 1 << timeout << timeout << true << 10.0;
        QTest::newRow("disconnection event")
            << false << Act([](Bench& bench) { Fire(bench, 18); }) << 1
            << QString("Button: Fail (%1)").arg(Rig::Disconnected)
            << "Button: Fail (device disconnected)" << true << 10.0;
        QTest::newRow("stop") << false << Act([](Bench& bench) { bench.Harness().Abort(); }) << 2
                              << aborted << aborted << false << 10.0;
        QTest::newRow("the sheet's Abort") << false << Act([](Bench& bench) {
            QTest::mouseClick(WindowFinder::Button(*Sheet(bench), "Abort"), Qt::LeftButton);
        }) << 2 << aborted << aborted << false
                                           << 10.0;
    }

    static void Waits()
    {
        QFETCH(bool, hands);
        QFETCH(Act, act);
        QFETCH(int, status);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        QFETCH(bool, repeatQuestion);
        QFETCH(double, speed);

        Bench bench;
        Korvel::Utilities::Time::Timing::SetSpeedFactor(speed);
        bench.Control().SetHands(Rig::Path(), hands);
        Rig::Start(bench, Rig::Path());
        // The hands press within 15 ms, perhaps before the sheet could be seen.
        if (!hands) {
            QVERIFY(SheetWaits(bench));
            QCOMPARE(Sheet(bench)->windowTitle(), "Button test");
            Rig::CheckWaitingSheet(*Sheet(bench));
        }
        act(bench);
        if (repeatQuestion) {
            QMessageBox* question = MessageBoxAnswerer::WaitForBox(20000);
            QVERIFY(question);
            QCOMPARE(question->text(), "Test failed");
            QVERIFY(question->informativeText().contains(QString("Tip:\n") + Rig::Tip));
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
        }
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, status);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), "Button"), user);
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), "Button"), developer);
        // The sheet is gone with the test.
        QTRY_VERIFY(bench.template findChildren<Dialog*>().isEmpty());
        const QString registration = QString(Rig::Sdk) + "RegisterDeviceEventHandler";
        const QStringList calls = bench.Control().Calls(bench.Control().cGlobal);
        QCOMPARE(calls.filter(registration).last(), registration + "(null)");
    }

    // Pulled out while the test waits: the disconnection texts, and no repeat is offered.
    static void UnpluggedDuringTheWait()
    {
        Bench bench;
        Korvel::Utilities::Time::Timing::SetSpeedFactor(10.0);
        const QString path = Rig::AddInstrument("1-3", Rig::UnpluggedSerial);
        bench.Control().SetHands(path, false);
        Rig::Start(bench, path);
        QVERIFY(SheetWaits(bench));
        // In real time from here, so that the wait outlasts the unplugging on a busy machine.
        Korvel::Utilities::Time::Timing::SetSpeedFactor(1.0);
        Bench::Bus().Remove(path);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), "Button"),
            QString("Button: Fail (%1)").arg(Rig::Disconnected));
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), "Button"),
            "Button: Fail (device disconnected)");
        QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
    }

    // A repeat builds a new sheet, and the press then passes.
    static void RepeatAfterTimeout()
    {
        Bench bench;
        bench.Control().SetHands(Rig::Path(), false);
        Rig::Start(bench, Rig::Path());
        QVERIFY(MessageBoxAnswerer::WaitForBox(10000));
        bench.Control().SetHands(Rig::Path(), true);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Yes));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY(log.contains("  Button: Fail (Timeout)\n"));
        QVERIFY(log.contains("\nRepeating test 2..."));
        QVERIFY(log.contains("  Button: Successful\n"));
    }
};

} // namespace QuillonTest
