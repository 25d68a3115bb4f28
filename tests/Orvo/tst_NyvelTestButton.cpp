#include "Orvo/NyvelDialog.h"
#include "Orvo/NyvelTestButton.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoRig.h"
#include "Support/HandheldButtonChecks.h"

#include <QProgressBar>
#include <QtTest>

using Korvel::Utilities::Time::Timing;

namespace {

// The Orvo's side of the button rows both handheld families share.
struct ButtonRig : OrvoRig
{
    static constexpr const char* Tip = "Press the measurement button on your Orvo.";
    static constexpr const char* UnpluggedSerial = "1000777";

    static void Start(OrvoBench& bench, const QString& path)
    {
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestButton>() }, path);
    }
    static void CheckWaitingSheet(NyvelDialog&) { }
};
using Checks = QuillonTest::HandheldButtonChecks<ButtonRig>;

} // namespace

class tst_NyvelTestButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waits_data() { Checks::WaitsData(); }
    void waits() { Checks::Waits(); }
    void unpluggedDuringTheWait() { Checks::UnpluggedDuringTheWait(); }
    void repeatAfterTimeout() { Checks::RepeatAfterTimeout(); }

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
        QTRY_VERIFY(Checks::Sheet(bench));
        QTRY_VERIFY(Checks::Sheet(bench)->findChild<QProgressBar*>()->isVisible());
        bench.Control().FireEvent(other, 1);
        QVERIFY(QuillonTest::MessageBoxAnswerer::WaitForBox(10000));
        QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(
            OrvoBench::Entry(bench.Harness().DeveloperLog(), "Button"), "Button: Fail (Timeout)");
        OrvoBench::Bus().Remove(other);
    }
};

QTEST_MAIN(tst_NyvelTestButton)
#include "tst_NyvelTestButton.moc"
