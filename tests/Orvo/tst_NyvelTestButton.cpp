#include "Orvo/NyvelDialog.h"
#include "Orvo/NyvelTestButton.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoBench.h"
#include "Support/VisibleSheet.h"

#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using Korvel::Utilities::Time::Timing;
// What the hands (or the user) do once the sheet shows.
using Act = std::function<void(OrvoBench&)>;
Q_DECLARE_METATYPE(Act)

namespace {

NyvelDialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<NyvelDialog>(window);
}

void Fire(OrvoBench& bench, unsigned int event)
{
    bench.Control().FireEvent(bench.OrvoPath(), event);
}

} // namespace

class tst_NyvelTestButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waits_data()
    {
        QTest::addColumn<bool>("hands");
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<bool>("repeatQuestion");
        // 100: the 30 seconds take 0.3; 10: an action has 3 seconds to beat the time-out even
        // on a busy machine.
        QTest::addColumn<double>("speed");

        const Act nothing = [](OrvoBench&) {};
        QTest::newRow("the hands press") << true << nothing << 0 << "Button: Successful"
                                         << "Button: Successful" << false << 100.0;
        QTest::newRow("press by event")
            << false << Act([](OrvoBench& bench) { Fire(bench, 1); }) << 0 << "Button: Successful"
            << "Button: Successful" << false << 10.0;
        QTest::newRow("no press") << false << nothing << 1 << "Button: Fail (Timeout)"
                                  << "Button: Fail (Timeout)" << true << 100.0;
        QTest::newRow("ready and attached only wake") << false << Act([](OrvoBench& bench) {
            Fire(bench, 2);
            Fire(bench, 17);
        }) << 1 << "Button: Fail (Timeout)"
                                                      << "Button: Fail (Timeout)" << true << 10.0;
        QTest::newRow("disconnection event")
            << false << Act([](OrvoBench& bench) { Fire(bench, 18); }) << 1
            << "Button: Fail (Orvo disconnected)"
            << "Button: Fail (device disconnected)" << true << 10.0;
        QTest::newRow("stop") << false << Act([](OrvoBench& bench) { bench.Harness().Abort(); })
                              << 2 << "Button: Fail (Aborted)"
                              << "Button: Fail (Aborted)" << false << 10.0;
        QTest::newRow("the sheet's Abort") << false << Act([](OrvoBench& bench) {
            QPushButton* abort = nullptr;
            for (auto* button : Sheet(bench)->findChildren<QPushButton*>())
                if (button->text() == "Abort")
                    abort = button;
            QTest::mouseClick(abort, Qt::LeftButton);
        }) << 2 << "Button: Fail (Aborted)"
                                           << "Button: Fail (Aborted)" << false << 10.0;
    }

    void waits()
    {
        QFETCH(bool, hands);
        QFETCH(Act, act);
        QFETCH(int, status);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        QFETCH(bool, repeatQuestion);
        QFETCH(double, speed);

        OrvoBench bench;
        Timing::SetSpeedFactor(speed);
        bench.Control().SetHands(bench.OrvoPath(), hands);
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestButton>() });
        // The hands press within 15 ms, perhaps before the sheet could be seen.
        if (!hands) {
            QTRY_VERIFY(Sheet(bench));
            NyvelDialog* sheet = Sheet(bench);
            QCOMPARE(sheet->windowTitle(), "Button test");
            QTRY_VERIFY(sheet->findChild<QProgressBar*>()->isVisible());
        }
        act(bench);
        if (repeatQuestion) {
            QMessageBox* question = QuillonTest::MessageBoxAnswerer::WaitForBox(10000);
            QVERIFY(question);
            QCOMPARE(question->text(), "Test failed");
            QVERIFY(question->informativeText().contains(
                "Tip:\nPress the measurement button on your Orvo."));
            QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::No));
        }
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, status);
        QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), "Button"), user);
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Button"), developer);
        // The sheet is gone with the test.
        QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
        const QStringList calls = bench.Control().Calls(OrvoBench::Control().cGlobal);
        QCOMPARE(calls.filter("NYVEL_RegisterDeviceEventHandler").last(),
            "NYVEL_RegisterDeviceEventHandler(null)");
    }

    // A stop requested before the wait begins (here even before the step starts, which clears
    // the aborting flag) ends the wait at once all the same. In real time: a lost stop would
    // keep the step waiting for its 30 seconds.
    void stopBeforeTheWait()
    {
        OrvoBench bench;
        Timing::SetSpeedFactor(1.0);
        bench.Control().SetHands(bench.OrvoPath(), false);
        OrvoBench::Selected suite(&bench, bench.OrvoPath(), {});
        NyvelTestButton button(&suite);
        button.CreateTests();
        button.Abort();
        std::unique_ptr<QThread> worker(QThread::create([&] {
            NYVEL_OpenDevice(suite.Dev());
            button.ExecuteStep(0);
            button.ExecuteStep(1);
            button.TearDown();
            suite.TearDownSuite();
        }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 5000);
        worker->wait();
        QString userText;
        QString developerText;
        QVERIFY(!button.GetLastTestResult(userText, developerText));
        QCOMPARE(developerText, "  Button: Fail (Aborted)\n");
    }

    // Events of another instrument are not this test's.
    void otherInstrumentsPressIsIgnored()
    {
        OrvoBench bench;
        Timing::SetSpeedFactor(10.0);
        const QString other
            = OrvoBench::Bus().AddInstrument(1, "1-2", OrvoBench::Bus().Root(), "1000999");
        bench.Control().SetHands(bench.OrvoPath(), false);
        bench.Control().SetHands(other, false);
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestButton>() });
        QTRY_VERIFY(Sheet(bench));
        QTRY_VERIFY(Sheet(bench)->findChild<QProgressBar*>()->isVisible());
        bench.Control().FireEvent(other, 1);
        QVERIFY(QuillonTest::MessageBoxAnswerer::WaitForBox(10000));
        QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(
            OrvoBench::Entry(bench.Harness().DeveloperLog(), "Button"), "Button: Fail (Timeout)");
        OrvoBench::Bus().Remove(other);
    }

    // Pulled out while the test waits: the disconnection texts, and no repeat is offered.
    void unpluggedDuringTheWait()
    {
        OrvoBench bench;
        Timing::SetSpeedFactor(10.0);
        const QString orvo
            = OrvoBench::Bus().AddInstrument(1, "1-3", OrvoBench::Bus().Root(), "1000777");
        bench.Control().SetHands(orvo, false);
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestButton>() }, orvo);
        QTRY_VERIFY(Sheet(bench));
        QTRY_VERIFY(Sheet(bench)->findChild<QProgressBar*>()->isVisible());
        // In real time from here, so that the wait outlasts the unplugging on a busy machine.
        Timing::SetSpeedFactor(1.0);
        OrvoBench::Bus().Remove(orvo);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), "Button"),
            "Button: Fail (Orvo disconnected)");
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Button"),
            "Button: Fail (device disconnected)");
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
    }

    // A repeat builds a new sheet, and the press then passes.
    void repeatAfterTimeout()
    {
        OrvoBench bench;
        bench.Control().SetHands(bench.OrvoPath(), false);
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestButton>() });
        QVERIFY(QuillonTest::MessageBoxAnswerer::WaitForBox(10000));
        bench.Control().SetHands(bench.OrvoPath(), true);
        QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::Yes));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString log = bench.Harness().DeveloperLog();
        QVERIFY(log.contains("  Button: Fail (Timeout)\n"));
        QVERIFY(log.contains("\nRepeating test 2..."));
        QVERIFY(log.contains("  Button: Successful\n"));
    }
};

QTEST_MAIN(tst_NyvelTestButton)
#include "tst_NyvelTestButton.moc"
