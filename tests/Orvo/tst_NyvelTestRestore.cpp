/*
 * Plays the user of a restore run on the simulated bench and checks what the run leaves behind. A
 * test starts the suite on the bench's harness, waits for the restore sheet, answers or disturbs
 * it, and waits for the end. The verdict is then read from the harness: status 0 for a pass, 1 for
 * a failure, 2 for a stop, along with entries of the user and developer logs. Injected results and
 * memory contents go in through the bench's control before the suite starts.
 */
#include "Orvo/NyvelSuiteRestore.h"
#include "Orvo/NyvelTestRestore.h"
#include "OrvoBench.h"
#include "Sdk/OrvoRestore/RestoreFile.h"
#include "Tests/RestoreDialog.h"

#include "Support/VisibleSheet.h"
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::OrvoRestore::RestoreFile;

namespace {

RestoreDialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<RestoreDialog>(window);
}

QString BenchFile(const char* name)
{
    // The slash is joined to the macro at compile time, so QUILLON_BENCH_DIR has to be a quoted
    // string literal.
    return QStringLiteral(QUILLON_BENCH_DIR "/") + QLatin1String(name);
}

// Types the serial number into the restore sheet, presses Restore and chooses the file.
bool Answer(QWidget& window, const QString& serial, const QString& fileName)
{
    // qWaitFor keeps the event loop turning, so the run can bring up its sheet meanwhile. Ten
    // seconds without one make the answer fail.
    if (!QTest::qWaitFor([&] { return Sheet(window) != nullptr; }, 10000))
        return false;
    RestoreDialog* sheet = Sheet(window);
    QTest::keyClicks(sheet->findChild<QLineEdit*>(), serial);
    QPushButton* restore = nullptr;
    // The button is recognised by its caption, so a change of that wording in the sheet has to be
    // followed here.
    for (auto* button : sheet->findChildren<QPushButton*>())
        if (button->text() == "Restore")
            restore = button;
    QTest::mouseClick(restore, Qt::LeftButton);
    // The dialog is looked up right after the click, without a wait: it has to be a child of the
    // sheet and to exist once the click has been handled. A dialog run by a blocking exec() would
    // keep mouseClick from returning.
    QFileDialog* fileDialog = sheet->findChild<QFileDialog*>();
    if (!fileDialog)
        return false;
    // Emitting the signal by hand skips the dialog's own check of the name, which lets the
    // "missing.dump" row choose its file. The choice goes out before reject() closes the dialog.
    emit fileDialog->fileSelected(fileName);
    fileDialog->reject();
    return true;
}

} // namespace

class tst_NyvelTestRestore : public QObject
{
    Q_OBJECT

    void StartRestore(OrvoBench& bench, const QString& path = OrvoBench::OrvoPath())
    {
        bench.Harness().Start(std::make_shared<NyvelSuiteRestore>(&bench, path));
    }

private Q_SLOTS:
    // The bench's own restore file: the restore passes, and the open and information tests
    // find the restored memory.
    void matchingFileRestores()
    {
        OrvoBench bench;
        // Fills the memory with a pattern first. Otherwise the comparison with the file could
        // succeed on memory that the restore did not write.
        const QByteArray damaged(8192, '\x55');
        bench.Control().SetMemoryImage(bench.OrvoPath(), damaged);
        StartRestore(bench);
        QVERIFY(Answer(bench, "1000124", BenchFile("Orvo-1000124.dump")));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString user = bench.Harness().UserLog();
        const QString developer = bench.Harness().DeveloperLog();
        QVERIFY(user.contains("\n  Wait for Orvo Serial Number\n"));
        QCOMPARE(OrvoBench::Entry(user, "Restore Orvo"), "Restore Orvo: Successful");
        QCOMPARE(OrvoBench::Entry(developer, "Restore Orvo"), "Restore Orvo: Successful");
        // indexOf gives -1 for a missing text, which would count as "before"; the comparison above
        // has already ruled that out for the restore entry. A missing "Open" gives -1 on the right
        // and fails.
        QVERIFY(developer.indexOf("Restore Orvo: Successful") < developer.indexOf("Open"));
        QCOMPARE(OrvoBench::Entry(developer, "Serial number Orvo"), "Serial number Orvo: 1000124");
        QFile file(BenchFile("Orvo-1000124.dump"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The image follows the header in the file, so the header is skipped and as many bytes are
        // taken as the damaged image had. A shorter file yields fewer bytes and fails the
        // comparison.
        QCOMPARE(bench.Control().MemoryImage(bench.OrvoPath()),
            file.readAll().mid(RestoreFile::HeaderSize, 8192));
        QTRY_VERIFY(bench.findChildren<RestoreDialog*>().isEmpty());
    }

    // The library's answers: texts, the tip, and no repeat; the run ends with FAIL.
    void libraryFailures_data()
    {
        QTest::addColumn<QString>("file");
        // A result code to inject into the library, or -1 to inject nothing and let the chosen
        // file decide the outcome.
        QTest::addColumn<int>("injected");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("tip");
        // The test types 1000124 in each row, so the mismatch here comes from the file alone.
        QTest::newRow("another Orvo's file")
            << "Orvo-1000125.dump" << -1
            << "Restore Orvo: Fail (Serial number doesn't match with restore file)"
            << "Restore Orvo: Fail (Serial number doesn't match with restore file - the restore "
               "file belongs to serial number 1000125, not to '1000124')"
            << "Use the restore file supplied for this device.";
        QTest::newRow("unreadable file")
            << "missing.dump" << -1 << "Restore Orvo: Fail (Restore file is corrupted)"
            << "Restore Orvo: Fail (Restore file is corrupted - the file is too short for a "
               "restore file)"
            << "The restore file is corrupted.\nPlease contact Korvel Customer Service.";
        QTest::newRow("disconnected")
            << "Orvo-1000124.dump" << 1 << "Restore Orvo: Fail (Instrument disconnected)"
            << "Restore Orvo: Fail (Instrument disconnected - result 1)"
            << "Don't disconnect the device during update procedure";
        QTest::newRow("not restorable")
            << "Orvo-1000124.dump" << 22 << "Restore Orvo: Fail (This device can't be restored)"
            << "Restore Orvo: Fail (This device can't be restored - result 22)"
            << "";
        // A code without a text of its own: the user sees empty parentheses, the developer a
        // question mark and the number.
        QTest::newRow("other result") << "Orvo-1000124.dump" << 7 << "Restore Orvo: Fail ()"
                                      << "Restore Orvo: Fail (? - result 7)"
                                      << "";
    }
    void libraryFailures()
    {
        QFETCH(QString, file);
        QFETCH(int, injected);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        QFETCH(QString, tip);
        OrvoBench bench;
        if (injected >= 0)
            bench.Control().SetResult(bench.OrvoPath(), "b936c189c9b1b0ec4",
                static_cast<std::uint32_t>(injected), Repeat::Once);
        StartRestore(bench);
        QVERIFY(Answer(bench, "1000124", BenchFile(file.toLatin1().constData())));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        const QString userLog = bench.Harness().UserLog();
        QCOMPARE(OrvoBench::Entry(userLog, "Restore Orvo"), user);
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Restore Orvo"), developer);
        // Compares two truth values: with a tip in the row the log must hold it, and with an empty
        // one the search is for "Tip:" and a line break alone, so no tip at all may appear.
        QCOMPARE(userLog.contains("Tip:\n" + tip), !tip.isEmpty());
        // Nothing opened the instrument after the failed restore.
        QVERIFY(!userLog.contains("Instrument information"));
        // A timeout of 0 looks for a box without waiting: no repeat question may be open once the
        // run has finished.
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
    }

    // A stop with a serial number already typed: "Empty Serial Number", and ABORT.
    void stopWhileTheSheetIsOpen_data()
    {
        QTest::addColumn<bool>("byCancel");
        QTest::newRow("Stop") << false;
        QTest::newRow("the sheet's Cancel") << true;
    }
    void stopWhileTheSheetIsOpen()
    {
        QFETCH(bool, byCancel);
        OrvoBench bench;
        StartRestore(bench);
        QTRY_VERIFY(Sheet(bench));
        // The number is typed but not submitted, so the step still reports it as empty.
        QTest::keyClicks(Sheet(bench)->findChild<QLineEdit*>(), "1000124");
        if (byCancel) {
            for (auto* button : Sheet(bench)->findChildren<QPushButton*>())
                if (button->text() == "Cancel")
                    QTest::mouseClick(button, Qt::LeftButton);
        } else {
            bench.Harness().Abort();
        }
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 2);
        QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), "Wait for Orvo Serial Number"),
            "Wait for Orvo Serial Number: Fail (Empty Serial Number)");
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Wait for Orvo Serial Number"),
            "Wait for Orvo Serial Number: Fail (Empty Serial Number)");
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
        QTRY_VERIFY(bench.findChildren<RestoreDialog*>().isEmpty());
    }

    // The Orvo pulled out while the sheet waits ends the wait with the disconnection text.
    void unpluggedWhileTheSheetIsOpen()
    {
        OrvoBench bench;
        // Uses an instrument of its own on another port, because the bus is reached through the
        // class and not through this bench; pulling out the default Orvo could disturb other
        // tests.
        const QString orvo
            = OrvoBench::Bus().AddInstrument(1, "1-3", OrvoBench::Bus().Root(), "1000777");
        StartRestore(bench, orvo);
        QTRY_VERIFY(Sheet(bench));
        OrvoBench::Bus().Remove(orvo);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Wait for Orvo Serial Number"),
            "Wait for Orvo Serial Number: Fail (Instrument disconnected)");
    }

    void failTipBeforeTheFirstStep()
    {
        OrvoBench bench;
        // Neither object is started, so the tip is the one given when no step has run. The test is
        // declared after its suite and therefore destroyed before it.
        NyvelSuiteRestore suite(&bench, bench.OrvoPath());
        NyvelTestRestore test(&suite);
        QVERIFY(!test.AllowsRetry());
        QCOMPARE(test.FailTip(), "Enter your Orvo serial number in format xxxx-yyyyyy.");
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_NyvelTestRestore)
#include "tst_NyvelTestRestore.moc"
