#include "Orvo3/Orvo3Dialog.h"
#include "Orvo3/Orvo3TestButton.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3/Orvo3TestReflectance.h"
#include "Orvo3TestBench.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"
#include "Support/WindowFinder.h"
#include "Utilities/System/Timing.h"

#include <QProgressBar>
#include <QPushButton>

#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using Korvel::Utilities::Time::Timing;
using Type = Orvo3TestButton::TestType;
// What the hands (or the user) do once the sheet shows.
using Act = std::function<void(Orvo3TestBench&)>;
Q_DECLARE_METATYPE(Act)

namespace {

Orvo3Dialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<Orvo3Dialog>(window);
}

void Fire(Orvo3TestBench& bench, unsigned int event)
{
    bench.Control().FireEvent(bench.Orvo3Path(), event);
}

// Waits until the sheet of the running button test shows its bar, that is, waits for the
// press.
bool SheetWaits(Orvo3TestBench& bench)
{
    if (!QTest::qWaitFor([&bench] { return Sheet(bench) != nullptr; }, 10000))
        return false;
    return QTest::qWaitFor(
        [&bench] { return Sheet(bench) && Sheet(bench)->findChild<QProgressBar*>()->isVisible(); },
        10000);
}

// A second Orvo3 on the bus, made once, whose hands stay still.
QString OtherOrvo3(Orvo3TestBench& bench)
{
    static const QString path = Orvo3TestBench::Bus().AddInstrument(
        Korvel::Utilities::USB::cUSB_Orvo3, "1-4", Orvo3TestBench::Bus().Root(), "3100779");
    bench.Control().SetHands(path, false);
    return path;
}

} // namespace

class tst_Orvo3TestButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Orvo3TestButton::StoreTitles(); }

    void waits_data()
    {
        QTest::addColumn<bool>("hands");
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<bool>("repeatQuestion");
        // 100: the 60 seconds take 0.6; 10: an action has 6 seconds to beat the time-out even
        // on a busy machine.
        QTest::addColumn<double>("speed");

        const Act nothing = [](Orvo3TestBench&) {};
        QTest::newRow("the hands press") << true << nothing << 0 << "Button: Successful"
                                         << "Button: Successful" << false << 100.0;
        QTest::newRow("press by event")
            << false << Act([](Orvo3TestBench& bench) { Fire(bench, 1); }) << 0
            << "Button: Successful"
            << "Button: Successful" << false << 10.0;
        // The press, and at once another event: the press still counts.
        QTest::newRow("press, then another event") << false << Act([](Orvo3TestBench& bench) {
            Fire(bench, 1);
            Fire(bench, 2);
        }) << 0 << "Button: Successful"
                                                   << "Button: Successful" << false << 10.0;
        QTest::newRow("press of another instrument")
            << false
            << Act([](Orvo3TestBench& bench) { bench.Control().FireEvent(OtherOrvo3(bench), 1); })
            << 1 << "Button: Fail (Timeout)"
            << "Button: Fail (Timeout)" << true << 10.0;
        // Gone without its event: the connection check sees it, and no repeat is offered.
        QTest::newRow("gone without an event") << false << Act([](Orvo3TestBench& bench) {
            bench.Control().SetResult(
                bench.Orvo3Path(), "ORVO3_GetConnectionStatus", 0, Repeat::Always);
        }) << 1 << "Button: Fail (Orvo 3 disconnected)"
                                               << "Button: Fail (device disconnected)" << false
                                               << 10.0;
        QTest::newRow("no press") << false << nothing << 1 << "Button: Fail (Timeout)"
                                  << "Button: Fail (Timeout)" << true << 100.0;
        QTest::newRow("ready and attached only wake") << false << Act([](Orvo3TestBench& bench) {
            Fire(bench, 2);
            Fire(bench, 17);
        }) << 1 << "Button: Fail (Timeout)"
                                                      << "Button: Fail (Timeout)" << true << 10.0;
        QTest::newRow("disconnection event")
            << false << Act([](Orvo3TestBench& bench) { Fire(bench, 18); }) << 1
            << "Button: Fail (Orvo 3 disconnected)"
            << "Button: Fail (device disconnected)" << true << 10.0;
        QTest::newRow("stop") << false
                              << Act([](Orvo3TestBench& bench) { bench.Harness().Abort(); }) << 2
                              << "Button: Fail (Aborted)"
                              << "Button: Fail (Aborted)" << false << 10.0;
        QTest::newRow("the sheet's Abort") << false << Act([](Orvo3TestBench& bench) {
            QTest::mouseClick(
                QuillonTest::WindowFinder::Button(*Sheet(bench), "Abort"), Qt::LeftButton);
        }) << 2 << "Button: Fail (Aborted)"
                                           << "Button: Fail (Aborted)" << false << 10.0;
        // Continue is no press.
        QTest::newRow("continue") << false << Act([](Orvo3TestBench& bench) {
            QMetaObject::invokeMethod(Sheet(bench), [&bench] {
                Sheet(bench)->SetEnableContinueButton(true);
                QTest::mouseClick(
                    QuillonTest::WindowFinder::Button(*Sheet(bench), "Continue"), Qt::LeftButton);
            });
        }) << 1 << "Button: Fail (Timeout)"
                                  << "Button: Fail (Timeout)" << true << 10.0;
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

        Orvo3TestBench bench;
        Timing::SetSpeedFactor(speed);
        bench.Control().SetHands(bench.Orvo3Path(), hands);
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestButton>() });
        // The hands press within 15 ms, perhaps before the sheet could be seen.
        if (!hands) {
            QVERIFY(SheetWaits(bench));
            QCOMPARE(Sheet(bench)->windowTitle(), "Button test");
            QVERIFY(!QuillonTest::WindowFinder::Button(*Sheet(bench), "Skip")->isVisible());
        }
        act(bench);
        if (repeatQuestion) {
            QMessageBox* question = QuillonTest::MessageBoxAnswerer::WaitForBox(20000);
            QVERIFY(question);
            QVERIFY(question->informativeText().contains(
                "Tip:\nPress the measurement button on your Orvo3."));
            QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::No));
        }
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, status);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), "Button"), user);
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), "Button"), developer);
        QTRY_VERIFY(bench.findChildren<Orvo3Dialog*>().isEmpty());
        const QStringList calls = bench.Control().Calls(bench.Control().cGlobal);
        QCOMPARE(calls.filter("ORVO3_RegisterDeviceEventHandler").last(),
            "ORVO3_RegisterDeviceEventHandler(null)");
    }

    void heads_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("standardOnly");
        QTest::addColumn<QString>("title"); // of the sheet; empty: no steps, no sheet
        QTest::addColumn<bool>("skipOffered");
        QTest::newRow("generic") << int(Type::Generic) << true << "Button test" << false;
        QTest::newRow("standard head")
            << int(Type::StandardHead) << true << "Standard-Head" << false;
        QTest::newRow("M3 head") << int(Type::M3Head) << false << "M3-Head" << true;
        QTest::newRow("ambient head")
            << int(Type::AmbientHead) << false << "Ambient light measuring head" << true;
        QTest::newRow("no M3 head") << int(Type::M3Head) << true << QString() << false;
        QTest::newRow("no ambient head") << int(Type::AmbientHead) << true << QString() << false;
    }

    // Which types ask for which head, offer Skip, or have no steps on an instrument without it.
    void heads()
    {
        QFETCH(int, type);
        QFETCH(bool, standardOnly);
        QFETCH(QString, title);
        QFETCH(bool, skipOffered);
        Orvo3TestBench bench;
        Timing::SetSpeedFactor(10.0);
        const QString path = standardOnly ? bench.StandardOnlyPath() : bench.Orvo3Path();
        bench.Control().SetHands(path, false);
        bench.Start({ Orvo3TestBench::Make<Orvo3TestOpen>(),
                        Orvo3TestBench::Make<Orvo3TestButton>(Type(Type::TestTypeIntern(type))) },
            path);
        if (title.isEmpty()) {
            QVERIFY(bench.WaitFinished());
            QCOMPARE(bench.Harness().status, 0);
            QVERIFY(bench.Entry(bench.Harness().DeveloperLog(), "Button").isEmpty());
            QVERIFY(bench.Control()
                        .Calls(bench.Control().cGlobal)
                        .filter("ORVO3_RegisterDeviceEventHandler(handler)")
                        .isEmpty());
            return;
        }
        QVERIFY(SheetWaits(bench));
        QCOMPARE(Sheet(bench)->windowTitle(), title);
        // The sheet shows Skip right after it starts its bar.
        const QPushButton* skip = QuillonTest::WindowFinder::Button(*Sheet(bench), "Skip");
        if (skipOffered)
            QTRY_VERIFY(skip->isVisible());
        else
            QVERIFY(!skip->isVisible());
        bench.Control().FireEvent(path, 1);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), "Button"), "Button: Successful");
    }

    void skipRemovesTheHeadsTests_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3 head") << true;
        QTest::newRow("ambient head") << false;
    }

    // Skipped on the sheet: logged as skipped, the test passes, the suite forgets the head and
    // the M3 reflectance test that follows has no steps.
    void skipRemovesTheHeadsTests()
    {
        QFETCH(bool, m3);
        Orvo3TestBench bench;
        Timing::SetSpeedFactor(10.0);
        bench.Control().SetHands(bench.Orvo3Path(), false);
        bench.Start({ Orvo3TestBench::Make<Orvo3TestOpen>(),
            Orvo3TestBench::Make<Orvo3TestButton>(m3 ? Type::M3Head : Type::AmbientHead),
            Orvo3TestBench::Make<Orvo3TestReflectance>(false) });
        QVERIFY(SheetWaits(bench));
        QPushButton* skip = QuillonTest::WindowFinder::Button(*Sheet(bench), "Skip");
        QTRY_VERIFY(skip->isVisible());
        QTest::mouseClick(skip, Qt::LeftButton);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), "Button"), "Button: Skipped");
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), "Button"), "Button: Skipped");
        QCOMPARE(bench.Suite()->DeviceM3(), !m3);
        QCOMPARE(bench.Suite()->DeviceAmbient(), m3);
        QCOMPARE(
            bench.Entry(bench.Harness().DeveloperLog(), "Reflectance Spot calibration").isEmpty(),
            m3);
    }

    // The instrument says the M3 head is not mounted: the sheet comes and goes, the step passes
    // without a line and the suite keeps the head.
    void m3HeadNotMounted()
    {
        Orvo3TestBench bench;
        bench.Control().SetHands(bench.Orvo3Path(), false);
        bench.Control().SetOption(bench.Orvo3Path(), "32075", "0");
        Orvo3TestBench::Selected suite(&bench, bench.Orvo3Path(), {});
        suite.SetDeviceM3(true);
        Orvo3TestButton button(&suite, Type::M3Head);
        button.CreateTests();
        QCOMPARE(button.NumberOfSteps(), 2);
        bool passed = false;
        QString user;
        QString developer;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            ORVO3_OpenDevice(suite.Dev());
            button.ExecuteStep(0);
            button.ExecuteStep(1);
            passed = button.GetLastTestResult(user, developer);
            button.TearDown();
            suite.TearDownSuite();
        }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 10000);
        worker->wait();
        QVERIFY(passed);
        QCOMPARE(developer, QString());
        QVERIFY(suite.DeviceM3());
        QVERIFY(bench.Control()
                    .Calls(bench.Control().cGlobal)
                    .filter("ORVO3_RegisterDeviceEventHandler(handler)")
                    .isEmpty());
        QTRY_VERIFY(bench.findChildren<Orvo3Dialog*>().isEmpty());
    }

    // Pulled out while the test waits: the disconnection texts, and no repeat is offered.
    void unpluggedDuringTheWait()
    {
        Orvo3TestBench bench;
        Timing::SetSpeedFactor(10.0);
        const QString orvo3 = Orvo3TestBench::Bus().AddInstrument(
            Korvel::Utilities::USB::cUSB_Orvo3, "1-3", Orvo3TestBench::Bus().Root(), "3100777");
        bench.Control().SetHands(orvo3, false);
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestButton>() },
            orvo3);
        QVERIFY(SheetWaits(bench));
        // In real time from here, so that the wait outlasts the unplugging on a busy machine.
        Timing::SetSpeedFactor(1.0);
        Orvo3TestBench::Bus().Remove(orvo3);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(
            bench.Entry(bench.Harness().UserLog(), "Button"), "Button: Fail (Orvo 3 disconnected)");
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), "Button"),
            "Button: Fail (device disconnected)");
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
    }
};

QTEST_MAIN(tst_Orvo3TestButton)
#include "tst_Orvo3TestButton.moc"
