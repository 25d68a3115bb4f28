#include "Orvo/NyvelDialog.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/TestThread.h"
#include "TravoBench.h"

#include <QPushButton>
#include <QtTest>

using QuillonTest::MessageBoxAnswerer;
// The bench's worker is the program's runner, with its start slots.
using ProgramRunner = QuillonTest::RunnerHarness::WorkerOf<TestThread>;

namespace {

QPushButton* EnabledContinue(QWidget& window)
{
    for (auto* sheet : window.findChildren<NyvelDialog*>()) {
        for (auto* button : sheet->findChildren<QPushButton*>()) {
            if (sheet->isVisible() && button->text() == "Continue" && button->isVisible()
                && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

const QStringList cSuccessful { "Connection", "Open instrument", "Open Orvo", "Reopen test",
    "Home position test", "Move test", "Position test", "Electrostatic foil test",
    "Calibration test", "Spot measurement test", "Scan measurement test" };

} // namespace

// The Travo suite through the runner's start slot, as the main window starts it.
class tst_TravoRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An Orvo on the table: nothing for the user to do.
    void orvoOnTravo()
    {
        TravoBench bench(true, false, true, ProgramRunner());
        bench.StartSlot(&TestThread::StartTestTravo, QString());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QVERIFY(!bench.findChild<NyvelDialog*>());
        for (const QString& title : cSuccessful)
            QVERIFY2(bench.DeveloperEntry(title).startsWith(title + ": Successful"),
                qPrintable(bench.DeveloperEntry(title)));
        QVERIFY(bench.Harness().DeveloperLog().contains("\n  Mount Orvo on Travo\n"));
        QCOMPARE(bench.Harness().title, "Travo 2000456");
    }

    // A table without an Orvo: the user mounts the Orvo (the hands do), and confirms.
    void tableWithoutOrvo()
    {
        TravoBench bench(false, true, true, ProgramRunner());
        bench.StartSlot(&TestThread::StartTestTravo, bench.TablePath());
        QTRY_VERIFY_WITH_TIMEOUT(EnabledContinue(bench), 10000);
        QCOMPARE(bench.DeveloperEntry("Connection"), "Connection: Successful");
        QTest::mouseClick(EnabledContinue(bench), Qt::LeftButton);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.DeveloperEntry("Mount Orvo on Travo"), "Mount Orvo on Travo: Successful");
        for (const QString& title : cSuccessful)
            QVERIFY2(bench.DeveloperEntry(title).startsWith(title + ": Successful"),
                qPrintable(bench.DeveloperEntry(title)));
    }

    // An Orvo alone on a hub, no table: the Travo suite is not run, the missing-device report
    // asks for the table.
    void orvoAlone_data()
    {
        QTest::addColumn<bool>("byPath");
        QTest::newRow("the Orvo's path") << true;
        QTest::newRow("the first table") << false;
    }
    void orvoAlone()
    {
        QFETCH(bool, byPath);
        TravoBench bench(true, false, false, ProgramRunner());
        bench.StartSlot(&TestThread::StartTestTravo, byPath ? bench.OrvoPath() : QString());
        QMessageBox* box = MessageBoxAnswerer::WaitForBox(10000);
        QVERIFY(box);
        QCOMPARE(box->text(), "No Travo connected");
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Ok));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QVERIFY(!bench.Harness().DeveloperLog().contains("Open Travo instrument"));
        QVERIFY(TravoBench::Control().CallNames(bench.OrvoPath()).filter("Open").isEmpty());
    }
};

QTEST_MAIN(tst_TravoRun)
#include "tst_TravoRun.moc"
