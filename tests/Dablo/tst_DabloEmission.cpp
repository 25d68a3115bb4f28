/*
 * Drives the emission test through its user dialogs: the test waits for the sheet, presses
 * Continue or Escape, answers the message boxes and then reads the status and both logs. In the
 * full runs the information test goes first, because the housing colour it finds decides which
 * sheet appears. Two cases use a suite and a DabloEmission directly, without starting the bench,
 * to reach a stop before the sheet and the repeat rule. Status 0 means success, 1 a failure and 2
 * a stopped run.
 */
#include "Dablo/DabloDeviceInfo.h"
#include "Dablo/DabloEmission.h"
#include "DabloBench.h"
#include "Support/GlimoUser.h"
#include "Support/VisibleSheet.h"
#include "Tests/EmissionDialog.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
namespace DabloSdk = Korvel::Sdk::Dablo;

// The emission test on the bench, after the information test that names the instrument: the
// sheet of the housing colour, the dial check and its box, the SDK's refusals and a stop.
class tst_DabloEmission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each case and data row, so a box left open by a check that failed halfway can't
    // be taken for the next row's box.
    void cleanup() { QuillonTest::MessageBoxAnswerer::CloseAll(); }

    // The user text must match the whole entry, but the developer text only its beginning, so
    // measured values can follow it.
    void emission_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("dial");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");

        QTest::newRow("white") << "Marro" << 0 << ""
                               << "Emission"
                               << "Emission: Successful"
                               << "Emission: Successful";
        // The expected text stops at "(X=" because the numbers after it are measured values.
        QTest::newRow("black") << "Lirra" << 0 << ""
                               << "Blue measurement"
                               << "Blue measurement: Successful"
                               << "Blue measurement: Successful (X=";
        // Dial 0 is the down position that the measurement needs, so 1, 2 and 3 are all wrong. The
        // user log only says so, while the developer log names the position found.
        QTest::newRow("the dial at the projector")
            << "Marro" << 2 << ""
            << "Prepare emission measurement"
            << "Prepare emission measurement: Fail (Wrong position)"
            << "Prepare emission measurement: Fail (Wrong position: projector position)";
        QTest::newRow("the dial at the calibration position")
            << "Marro" << 1 << ""
            << "Prepare emission measurement"
            << "Prepare emission measurement: Fail (Wrong position)"
            << "Prepare emission measurement: Fail (Wrong position: calibration position)";
        QTest::newRow("the dial at the ambient position")
            << "Marro" << 3 << ""
            << "Prepare emission measurement"
            << "Prepare emission measurement: Fail (Wrong position)"
            << "Prepare emission measurement: Fail (Wrong position: ambient position)";
        // The dial is in the right place here, but its position can't be read. The user still gets
        // the box about the dial, and the developer log gives the SDK's error instead of a
        // position.
        QTest::newRow("the dial unreadable")
            << "Marro" << 0 << "DABLO_GetSensorPosition"
            << "Prepare emission measurement"
            << "Prepare emission measurement: Fail"
            << "Prepare emission measurement: Fail (invalid argument)";
        // This refusal also fails the preparation, but with the dial position accepted: no dial
        // box is expected, only the question about a repeat.
        QTest::newRow("the colour space refused")
            << "Marro" << 0 << "DABLO_SetOption:ColorSpaceDescription.Type"
            << "Prepare emission measurement"
            << "Prepare emission measurement: Fail"
            << "Prepare emission measurement: Fail (option ColorSpaceDescription.Type refused)";
        // The preparation passes, so the failure belongs to the line of the first colour refused,
        // here white.
        QTest::newRow("a trigger refused")
            << "Marro" << 0 << "DABLO_TriggerMeasurement"
            << "White measurement"
            << "White measurement: Fail"
            << "White measurement: Fail (DABLO_TriggerMeasurement refused)";
        QTest::newRow("a measurement refused")
            << "Marro" << 0 << "DABLO_GetTriStimulus"
            << "White measurement"
            << "White measurement: Fail"
            << "White measurement: Fail (DABLO_GetTriStimulus refused)";
    }

    void emission()
    {
        QFETCH(QString, edition);
        QFETCH(int, dial);
        QFETCH(QString, refused);
        QFETCH(QString, title);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        DabloBench bench;
        // The test presses Continue and answers the boxes itself, so the bench's hands are
        // switched off first.
        bench.Control().SetHands(bench.DabloPath(), false);
        // The edition must be set before Start: the information test reads it, and the sheet for a
        // black or white housing depends on it.
        bench.Control().SetKnob(bench.DabloPath(), DabloSdk::cKnobEdition, edition);
        DabloSdk::TurnDial(bench.DabloPath(), dial);
        if (!refused.isEmpty())
            bench.Control().SetResult(BenchControl::cGlobal, refused, DABLO_InvalidArgument);
        bench.Start({ DabloBench::Make<DabloDeviceInfo>(), DabloBench::Make<DabloEmission>() });
        // The sheet appears some time after Start, once the information test is done, so its
        // arrival is polled for.
        QTRY_VERIFY(QuillonTest::VisibleSheet<EmissionDialog>(bench));
        QCOMPARE(QuillonTest::VisibleSheet<EmissionDialog>(bench)->windowTitle(), "Emission");
        QCOMPARE(QuillonTest::VisibleSheet<EmissionDialog>(bench)->GetDeviceType(),
            edition == "Lirra" ? EmissionDialog::DabloBlack : EmissionDialog::DabloWhite);
        QVERIFY(QuillonTest::GlimoUser::ClickContinue());
        const bool failed = developer.contains("Fail");
        // The dial box comes before the question about a repeat and has to be answered first, or
        // the run would not go on. For dial 2 the order is Continue, Ok, No.
        if (dial != 0 || refused == "DABLO_GetSensorPosition") {
            QMessageBox* box = QuillonTest::MessageBoxAnswerer::WaitForBox(20000);
            QVERIFY(box);
            QCOMPARE(box->text(), "Wrong position");
            QCOMPARE(box->informativeText(), "Turn your Dablo dial to the down position.");
            QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::Ok));
        }
        if (failed) {
            // The same instrument is still there: the repeat is offered.
            QMessageBox* question = QuillonTest::MessageBoxAnswerer::WaitForBox(20000);
            QVERIFY(question);
            QCOMPARE(question->text(), "Test failed");
            // No ends the run with the failure. Yes would ask for the test again.
            QVERIFY(QuillonTest::MessageBoxAnswerer::Click(QMessageBox::No));
        }
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, failed ? 1 : 0);
        QCOMPARE(DabloBench::Entry(bench.Harness().UserLog(), title), user);
        QVERIFY2(DabloBench::Entry(bench.Harness().DeveloperLog(), title).startsWith(developer),
            qPrintable(bench.Harness().DeveloperLog()));
        // The sheet may be deleted a little after the run finishes, so this waits for it to go
        // instead of checking once.
        QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
    }

    // Closing the sheet stops the run: the placement fails and nothing is measured.
    void closingTheSheetAborts()
    {
        DabloBench bench;
        bench.Control().SetHands(bench.DabloPath(), false);
        bench.Start({ DabloBench::Make<DabloDeviceInfo>(), DabloBench::Make<DabloEmission>() });
        QTRY_VERIFY(QuillonTest::VisibleSheet<EmissionDialog>(bench));
        QTest::keyClick(QuillonTest::VisibleSheet<EmissionDialog>(bench), Qt::Key_Escape);
        QVERIFY(bench.WaitFinished());
        // A stop by the user has its own status, 2, unlike the 1 of a failed measurement.
        QCOMPARE(bench.Harness().status, 2);
        const QString title = "Prepare Dablo for emission measurement";
        QCOMPARE(DabloBench::Entry(bench.Harness().DeveloperLog(), title), title + ": Fail");
        QVERIFY(
            !bench.Control().CallNames(BenchControl::cGlobal).contains("DABLO_TriggerMeasurement"));
        // A zero wait looks for a box right now. None may be open, since a stopped run offers no
        // repeat.
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
        QTRY_VERIFY(bench.findChildren<EmissionDialog*>().isEmpty());
    }

    // A stop before the sheet exists ends the placement wait at once, touching no sheet.
    void stopBeforeTheSheet()
    {
        DabloBench bench;
        // The suite and the test are used without Start, because Abort has to come before the
        // first step, which a running bench can't guarantee.
        QuillonTest::SelectedTests<DabloSuite> suite(&bench, bench.DabloPath(), {});
        DabloEmission emission(&suite);
        emission.CreateTests();
        emission.Abort();
        // The step runs on a worker thread, as it waits for the user. The main thread stays free
        // to turn the event loop and can limit the wait to 10 seconds.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            emission.ExecuteStep(0);
            emission.TearDown();
        }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 10000);
        // The result is read from this thread only after the worker has ended, since both use the
        // same test object.
        worker->wait();
        QString user;
        QString developer;
        QVERIFY(!emission.GetLastTestResult(user, developer));
        // Read directly from the test, the line still has its indent and line break, which the
        // entries compared elsewhere don't.
        QCOMPARE(developer, "  Prepare Dablo for emission measurement: Fail\n");
    }

    // Unplugged while the sheet waits: the wait ends with the SDK's text, and no repeat.
    void unpluggedWhileTheSheetWaits()
    {
        DabloBench bench;
        bench.Control().SetHands(bench.DabloPath(), false);
        bench.Start({ DabloBench::Make<DabloDeviceInfo>(), DabloBench::Make<DabloEmission>() });
        QTRY_VERIFY(QuillonTest::VisibleSheet<EmissionDialog>(bench));
        // The refusal stays in force for each later query. If it held only once, the instrument
        // could seem to be back when the repeat is decided, and a question would appear.
        bench.Control().SetResult(
            BenchControl::cGlobal, "DABLO_IsConnected", DABLO_DeviceNotConnected, Repeat::Always);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        const QString title = "Prepare Dablo for emission measurement";
        // The user reads a plain sentence, the developer the SDK's own error text.
        QCOMPARE(DabloBench::Entry(bench.Harness().UserLog(), title),
            title + ": Fail (Instrument disconnected)");
        QCOMPARE(DabloBench::Entry(bench.Harness().DeveloperLog(), title),
            title + ": Fail (device not connected)");
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
    }

    // A repeat is offered only while the same instrument is connected.
    void repeatOnlyForTheSameInstrument()
    {
        DabloBench bench;
        QuillonTest::SelectedTests<DabloSuite> suite(&bench, bench.DabloPath(), {});
        DabloEmission emission(&suite);
        // This is the serial number of the bench's instrument, so the suite and the connected
        // device agree and a repeat is allowed.
        suite.SetSerial("5000124");
        QVERIFY(emission.AllowsRetry());
        suite.SetSerial("5000999");
        QVERIFY(!emission.AllowsRetry());
        // The matching serial number is put back first, so that only the lost connection can
        // explain the last refusal.
        suite.SetSerial("5000124");
        bench.Control().SetResult(
            BenchControl::cGlobal, "DABLO_IsConnected", DABLO_DeviceNotConnected);
        QVERIFY(!emission.AllowsRetry());
    }
};

QTEST_MAIN(tst_DabloEmission)
#include "tst_DabloEmission.moc"
