#include "Orvo3/Orvo3Dialog.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"
#include "Tests/TestThread.h"
#include "Travo3Bench.h"

#include <QPushButton>
#include <QtTest>

namespace {

// The bench's worker is the program's runner, with its start slots.
using ProgramRunner = QuillonTest::RunnerHarness::WorkerOf<TestThread>;

QPushButton* EnabledContinue(QWidget& window)
{
    auto* sheet = QuillonTest::VisibleSheet<Orvo3Dialog>(window);
    if (!sheet)
        return nullptr;
    for (auto* button : sheet->findChildren<QPushButton*>())
        if (button->text() == "Continue" && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

const QStringList cSuccessful { "Connection", "Open instrument", "Open Orvo 3", "Reopen test",
    "Home position test", "Move test", "Position test", "Electrostatic foil test",
    "Calibration test", "Spot measurement test", "Scan measurement test" };

} // namespace

// The Travo3 suite through the runner's start slot, as the main window starts it.
class tst_Travo3Run : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orvo3OnTravo3()
    {
        Travo3Bench bench(true, false, true, ProgramRunner());
        bench.StartSlot(&TestThread::StartTestTravo3, QString());
        QVERIFY(bench.WaitFinished());
        QVERIFY2(bench.Harness().status == 0, qPrintable(bench.Harness().DeveloperLog()));
        for (const QString& title : cSuccessful)
            QVERIFY2(bench.DeveloperEntry(title).startsWith(title + ": Successful"),
                qPrintable(bench.DeveloperEntry(title)));
        QCOMPARE(bench.Harness().title, "Travo 3 4000321");
        QVERIFY(bench.Harness().DeveloperLog().contains("\n  Mount Orvo 3 on Travo 3\n"));
        QVERIFY(!bench.findChild<Orvo3Dialog*>());
    }

    // A table without an Orvo3: the sheet asks for it, the hands mount the standalone Orvo3,
    // and the user confirms.
    void tableWithoutOrvo3()
    {
        Travo3Bench bench(false, true, true, ProgramRunner());
        bench.StartSlot(&TestThread::StartTestTravo3, bench.TablePath());
        QTRY_VERIFY_WITH_TIMEOUT(EnabledContinue(bench), 10000);
        QCOMPARE(bench.DeveloperEntry("Connection"), "Connection: Successful ( - 0)");
        QTest::mouseClick(EnabledContinue(bench), Qt::LeftButton);
        QVERIFY(bench.WaitFinished());
        QVERIFY2(bench.Harness().status == 0, qPrintable(bench.Harness().DeveloperLog()));
        QCOMPARE(
            bench.DeveloperEntry("Mount Orvo 3 on Travo 3"), "Mount Orvo 3 on Travo 3: Successful");
        for (const QString& title : cSuccessful)
            QVERIFY2(bench.DeveloperEntry(title).startsWith(title + ": Successful"),
                qPrintable(bench.DeveloperEntry(title)));
    }

    // An Orvo3 alone on a hub, no table: the Travo3 suite is not run, the missing-device report
    // asks for the table.
    void orvo3Alone()
    {
        using QuillonTest::MessageBoxAnswerer;
        Travo3Bench bench(true, false, false, ProgramRunner());
        bench.StartSlot(&TestThread::StartTestTravo3, bench.OrvoPath());
        QMessageBox* box = MessageBoxAnswerer::WaitForBox(10000);
        QVERIFY(box);
        QCOMPARE(box->text(), "No Travo3 connected");
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Ok));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QVERIFY(!bench.Harness().DeveloperLog().contains("Open Travo 3 instrument"));
        QVERIFY(Travo3Bench::Control().CallNames(bench.OrvoPath()).filter("Open").isEmpty());
    }
};

QTEST_MAIN(tst_Travo3Run)
#include "tst_Travo3Run.moc"
