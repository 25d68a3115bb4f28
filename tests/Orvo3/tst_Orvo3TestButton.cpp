/*
 * Drives the Orvo3 button test against a simulated instrument and checks the sheet it shows, the
 * lines it logs and the head flags it leaves in the suite. ButtonRig hands the Orvo3 specifics to
 * the shared checks, which run the waiting rows, including those added here. In heads() and the
 * Skip test the bench runs an open test followed by the button test, and the test code then plays
 * the operator by firing an event or clicking once the sheet waits. The last test calls the steps
 * directly on a worker thread instead, to look at the suite afterwards.
 */
#include "Orvo3/Orvo3Dialog.h"
#include "Orvo3/Orvo3TestButton.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3/Orvo3TestReflectance.h"
#include "Orvo3Rig.h"
#include "Support/HandheldButtonChecks.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/WindowFinder.h"
#include "Utilities/System/Timing.h"

#include <QPushButton>

#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using Korvel::Utilities::Time::Timing;
using Type = Orvo3TestButton::TestType;

namespace {

// The Orvo3's side of the button rows both handheld families share.
struct ButtonRig : Orvo3Rig
{
    static constexpr const char* Tip = "Press the measurement button on your Orvo3.";
    static constexpr const char* UnpluggedSerial = "3100777";

    static void Start(Orvo3TestBench& bench, const QString& path)
    {
        // The open test stands first in the list, so the button test meets an instrument that is
        // already open.
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestButton>() },
            path);
    }
    // The generic button test offers no Skip.
    static void CheckWaitingSheet(Orvo3Dialog& sheet)
    {
        QVERIFY(!QuillonTest::WindowFinder::Button(sheet, "Skip")->isVisible());
    }
};
using Checks = QuillonTest::HandheldButtonChecks<ButtonRig>;
using Act = Checks::Act;

// A second Orvo3 on the bus, made once, whose hands stay still.
QString OtherOrvo3(Orvo3TestBench& bench)
{
    // The static adds the instrument on the first call and hands back the same path afterwards, so
    // a second row cannot add the same port and serial again. The hands are set on each call
    // because that setting goes through the bench passed in.
    static const QString path = ButtonRig::AddInstrument("1-4", "3100779");
    bench.Control().SetHands(path, false);
    return path;
}

} // namespace

class tst_Orvo3TestButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first row, so the titles are stored before any sheet or log entry is
    // compared with them.
    void initTestCase() { Orvo3TestButton::StoreTitles(); }

    void waits_data()
    {
        // Has to come first: the rows below stream their values into columns that must already
        // exist, and in the same order.
        Checks::WaitsData();
        // Event 1 is what heads() fires on its own path to pass the test. Here just the path
        // differs, so the expected timeout shows that the sender of an event counts.
        QTest::newRow("press of another instrument")
            << false
            << Act([](Orvo3TestBench& bench) { bench.Control().FireEvent(OtherOrvo3(bench), 1); })
            << 1 << "Button: Fail (Timeout)"
            << "Button: Fail (Timeout)" << true << 10.0;
        // Gone without its event: the connection check sees it, and no repeat is offered.
        QTest::newRow("gone without an event") << false << Act([](Orvo3TestBench& bench) {
            // Repeat::Always keeps the answer at 0 for each later query, so it does not matter
            // when, or how often, the wait asks.
            bench.Control().SetResult(
                bench.Orvo3Path(), "ORVO3_GetConnectionStatus", 0, Repeat::Always);
        }) << 1 << "Button: Fail (Orvo 3 disconnected)"
                                               << "Button: Fail (device disconnected)" << false
                                               << 10.0;
        // Continue is no press.
        QTest::newRow("continue") << false << Act([](Orvo3TestBench& bench) {
            // Widgets may be touched in their own thread alone, so the click is handed to the
            // sheet's thread; if the act already runs there, the lambda is called directly.
            QMetaObject::invokeMethod(Checks::Sheet(bench), [&bench] {
                // A disabled button ignores clicks. Without this line the row would time out
                // without having tried Continue at all.
                Checks::Sheet(bench)->SetEnableContinueButton(true);
                QTest::mouseClick(
                    QuillonTest::WindowFinder::Button(*Checks::Sheet(bench), "Continue"),
                    Qt::LeftButton);
            });
        }) << 1 << "Button: Fail (Timeout)"
                                  << "Button: Fail (Timeout)" << true << 10.0;
    }
    void waits() { Checks::Waits(); }
    void unpluggedDuringTheWait() { Checks::UnpluggedDuringTheWait(); }
    void repeatAfterTimeout() { Checks::RepeatAfterTimeout(); }

    void heads_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("standardOnly");
        QTest::addColumn<QString>("title"); // of the sheet; empty: no steps, no sheet
        QTest::addColumn<bool>("skipOffered");
        // The type travels through the table as an int, and heads() casts it back.
        QTest::newRow("generic") << int(Type::Generic) << true << "Button test" << false;
        QTest::newRow("standard head")
            << int(Type::StandardHead) << true << "Standard-Head" << false;
        QTest::newRow("M3 head") << int(Type::M3Head) << false << "M3-Head" << true;
        QTest::newRow("ambient head")
            << int(Type::AmbientHead) << false << "Ambient light measuring head" << true;
        // The standard-only instrument lacks this head, so the empty title sends heads() into its
        // branch without a sheet. The standard head row uses the same instrument and does get one.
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
        // Set before the start, so the whole run uses the faster clock.
        Timing::SetSpeedFactor(10.0);
        const QString path = standardOnly ? bench.StandardOnlyPath() : bench.Orvo3Path();
        // The press has to come from this test; a simulated one could close the sheet before its
        // title and Skip button were checked.
        bench.Control().SetHands(path, false);
        bench.Start({ Orvo3TestBench::Make<Orvo3TestOpen>(),
                        Orvo3TestBench::Make<Orvo3TestButton>(Type(Type::TestTypeIntern(type))) },
            path);
        // A test without steps still lets the run end with status 0. The missing entry and the
        // missing handler registration together show that it was passed over, not waited for and
        // then passed.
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
        QVERIFY(Checks::SheetWaits(bench));
        QCOMPARE(Checks::Sheet(bench)->windowTitle(), title);
        // The sheet shows Skip right after it starts its bar.
        const QPushButton* skip = QuillonTest::WindowFinder::Button(*Checks::Sheet(bench), "Skip");
        if (skipOffered)
            QTRY_VERIFY(skip->isVisible());
        else
            QVERIFY(!skip->isVisible());
        // This press ends the wait, so all checks on the sheet have to stand above it.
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
        // The reflectance test comes after the button test so that the effect of Skip can show in
        // it.
        bench.Start({ Orvo3TestBench::Make<Orvo3TestOpen>(),
            Orvo3TestBench::Make<Orvo3TestButton>(m3 ? Type::M3Head : Type::AmbientHead),
            Orvo3TestBench::Make<Orvo3TestReflectance>(false) });
        QVERIFY(Checks::SheetWaits(bench));
        QPushButton* skip = QuillonTest::WindowFinder::Button(*Checks::Sheet(bench), "Skip");
        QTRY_VERIFY(skip->isVisible());
        QTest::mouseClick(skip, Qt::LeftButton);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), "Button"), "Button: Skipped");
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), "Button"), "Button: Skipped");
        // Each row drops its own head and keeps the other. With m3 true, DeviceM3() must be false
        // and DeviceAmbient() true; with m3 false it is the other way round.
        QCOMPARE(bench.Suite()->DeviceM3(), !m3);
        QCOMPARE(bench.Suite()->DeviceAmbient(), m3);
        // Skipping the M3 head leaves no calibration entry, while skipping the ambient head must
        // leave the reflectance test, and so its entry, in place.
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
        // Set by hand because no run has filled in this suite. The button test needs the flag to
        // create its two steps, and the check at the end reads it again: a step that treated the
        // missing head like Skip would have cleared it.
        suite.SetDeviceM3(true);
        Orvo3TestButton button(&suite, Type::M3Head);
        button.CreateTests();
        QCOMPARE(button.NumberOfSteps(), 2);
        bool passed = false;
        QString user;
        QString developer;
        // The steps block, so they run on a worker while this thread keeps serving the sheet. The
        // worker opens the device, runs both steps, fetches the result and only then tears down
        // the test and after it the suite. Its results are written through references and must not
        // be read here before wait() has returned.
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
        // No registered handler means that the step ended before it began to listen for a press.
        QVERIFY(bench.Control()
                    .Calls(bench.Control().cGlobal)
                    .filter("ORVO3_RegisterDeviceEventHandler(handler)")
                    .isEmpty());
        QTRY_VERIFY(bench.findChildren<Orvo3Dialog*>().isEmpty());
    }
};

QTEST_MAIN(tst_Orvo3TestButton)
#include "tst_Orvo3TestButton.moc"
