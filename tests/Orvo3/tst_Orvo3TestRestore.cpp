/*
 * Plays the user of the restore step: waits for its sheet, types a serial number, presses Restore
 * or Cancel and answers the file dialog, then checks the status, the logs and that the sheet is
 * gone. The steps depend on order, as the file dialog exists only once Restore was pressed. One
 * slot runs the restore suite by itself, and the last one asks the test for its tip and retry
 * answer without a run.
 */
#include "Orvo3/Orvo3SuiteRestore.h"
#include "Orvo3/Orvo3TestRestore.h"
#include "Orvo3TestBench.h"
#include "Tests/RestoreDialog.h"

#include "Support/VisibleSheet.h"
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <QtTest>

namespace {

// Looks the sheet up anew on each call and gives null while none is visible, so callers wait for
// it before using the result.
RestoreDialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<RestoreDialog>(window);
}

// Compares the full label, so a mnemonic '&' or a changed wording on the button gives null, and
// the click that follows would have no target.
QPushButton* Button(QWidget* sheet, const QString& text)
{
    for (auto* button : sheet->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Types the serial number into the restore sheet and presses Restore; the file dialog it opens.
QFileDialog* TypeAndRestore(QWidget& window, const QString& serial)
{
    // The sheet appears during the run, so events are processed for up to ten seconds; null tells
    // the caller that it never came.
    if (!QTest::qWaitFor([&] { return Sheet(window) != nullptr; }, 10000))
        return nullptr;
    RestoreDialog* sheet = Sheet(window);
    QTest::keyClicks(sheet->findChild<QLineEdit*>(), serial);
    QTest::mouseClick(Button(sheet, "Restore"), Qt::LeftButton);
    // Looked up straight after the click, without a wait: Restore must have created the dialog as
    // a child of the sheet by the time the click returns.
    return sheet->findChild<QFileDialog*>();
}

} // namespace

class tst_Orvo3TestRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The suite itself opens and describes the instrument; it holds no restore test.
    void suiteRun()
    {
        Orvo3TestBench bench;
        bench.Harness().Start(std::make_shared<Orvo3SuiteRestore>(&bench, bench.Orvo3Path()));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString developer = bench.Harness().DeveloperLog();
        QCOMPARE(bench.DeveloperEntry("Serial number Orvo 3"), "Serial number Orvo 3: 3100217");
        QVERIFY(!developer.contains("Wait for Orvo 3 Serial Number"));
        QVERIFY(!developer.contains("Restore Orvo 3:"));
    }

    // A serial number and a chosen file, readable or not: the step passes with its title alone
    // and nothing claims a restore; a cancelled file dialog keeps the wait going.
    void serialNumberAndFile_data()
    {
        QTest::addColumn<bool>("cancelFirst");
        QTest::newRow("file chosen") << false;
        QTest::newRow("file dialog cancelled first") << true;
    }
    void serialNumberAndFile()
    {
        QFETCH(bool, cancelFirst);
        Orvo3TestBench bench;
        bench.Start({ Orvo3TestBench::Make<Orvo3TestRestore>() });
        QFileDialog* fileDialog = TypeAndRestore(bench, "3100217");
        QVERIFY(fileDialog);
        if (cancelFirst) {
            fileDialog->reject();
            // Gives the run time to react to the cancelled dialog; checked at once, a run about to
            // end wrongly would still look unfinished.
            QTest::qWait(200);
            QVERIFY(!bench.Harness().Finished() && Sheet(bench));
            // Restore is pressed again without retyping, so the sheet must have kept the serial
            // number.
            QTest::mouseClick(Button(Sheet(bench), "Restore"), Qt::LeftButton);
            fileDialog = Sheet(bench)->findChild<QFileDialog*>();
            QVERIFY(fileDialog);
        }
        // The signal is emitted by hand in place of a choice in the dialog; the file does not
        // exist, and the step must pass even so.
        emit fileDialog->fileSelected("/nonexistent/Orvo3-3100217.dump");
        // Coming after the chosen file, this rejection must not count as a cancel; otherwise the
        // step would go on waiting and the run would not finish.
        fileDialog->reject();
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString user = bench.Harness().UserLog();
        const QString developer = bench.Harness().DeveloperLog();
        // The line breaks on both sides pin that the title stands alone, with no verdict after it.
        QVERIFY(user.contains("\n  Wait for Orvo 3 Serial Number\n"));
        QVERIFY(developer.contains("\n  Wait for Orvo 3 Serial Number\n"));
        QVERIFY(!developer.contains("Restore Orvo 3:"));
        QVERIFY(!developer.contains("Successful"));
        QVERIFY(!bench.Control().Calls(bench.Orvo3Path()).join('\n').contains("Private"));
        // The sheet may be deleted through the event loop after the run has finished, so the check
        // is repeated until it holds.
        QTRY_VERIFY(bench.findChildren<RestoreDialog*>().isEmpty());
    }

    // A stop, by the runner or the sheet's Cancel, with or without a serial number typed:
    // "Empty Serial Number", and ABORT.
    void stopWhileTheSheetIsOpen_data()
    {
        QTest::addColumn<bool>("byCancel");
        QTest::addColumn<QString>("serial");
        // A typed number does not count until Restore is pressed, hence the expected "Empty Serial
        // Number" in this row as well.
        QTest::newRow("Stop, serial typed") << false << "3100217";
        QTest::newRow("Cancel, serial typed") << true << "3100217";
        QTest::newRow("Cancel, empty") << true << "";
    }
    void stopWhileTheSheetIsOpen()
    {
        QFETCH(bool, byCancel);
        QFETCH(QString, serial);
        Orvo3TestBench bench;
        bench.Start({ Orvo3TestBench::Make<Orvo3TestRestore>() });
        QTRY_VERIFY(Sheet(bench));
        QTest::keyClicks(Sheet(bench)->findChild<QLineEdit*>(), serial);
        if (byCancel)
            QTest::mouseClick(Button(Sheet(bench), "Cancel"), Qt::LeftButton);
        else
            bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        // The entry reads "Fail", but the run as a whole ends as aborted, with 2 instead of the 1
        // of a failed run.
        QCOMPARE(bench.Harness().status, 2);
        QCOMPARE(bench.UserEntry("Wait for Orvo 3 Serial Number"),
            "Wait for Orvo 3 Serial Number: Fail (Empty Serial Number)");
        QCOMPARE(bench.DeveloperEntry("Wait for Orvo 3 Serial Number"),
            "Wait for Orvo 3 Serial Number: Fail (Empty Serial Number)");
        QTRY_VERIFY(bench.findChildren<RestoreDialog*>().isEmpty());
    }

    // Before the step, and after the tear-down, no repeat is offered.
    void failTipAndRetry()
    {
        Orvo3TestBench bench;
        Orvo3SuiteRestore suite(&bench, bench.Orvo3Path());
        Orvo3TestRestore test(&suite);
        QVERIFY(!test.AllowsRetry());
        QCOMPARE(test.FailTip(), "Enter your Orvo 3 serial number in format xxxx-yyyyyy.");
        // No step has run, so the tear-down has to cope without a sheet ever having been opened.
        test.TearDown();
        QVERIFY(!test.AllowsRetry());
    }
};

QTEST_MAIN(tst_Orvo3TestRestore)
#include "tst_Orvo3TestRestore.moc"
