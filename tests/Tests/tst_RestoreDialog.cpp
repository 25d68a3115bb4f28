/*
 * Drives RestoreDialog with key presses and clicks and checks what reaches the side that waits for
 * it: the serial number, the bytes of the chosen file, the fileChosen flag and the stop requests
 * counted by the parent window. Most cases press Restore, pick up the file dialog that opens as a
 * child, and then emit its fileSelected signal or reject it. The last case runs the whole path
 * through RestoreDialogUIHelper, with a worker thread waiting while the GUI thread plays the user.
 */
#include "Support/StopRequestCounter.h"
#include "Support/WorkerCall.h"
#include "Tests/RestoreDialog.h"
#include "Tests/RestoreDialogUIHelper.h"
#include "Tests/TestWait.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Receiver = QuillonTest::StopRequestCounter;

// Compares the whole label, so a mnemonic ampersand in the button text would count as a
// difference.
QPushButton* Button(RestoreDialog& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The file dialog that Restore opened; null when none shows.
QFileDialog* FileDialog(RestoreDialog& dialog)
{
    QFileDialog* found = nullptr;
    // Waiting this way keeps the event loop running, so the file dialog can appear. Hidden
    // children are passed over because a rejected file dialog may exist for a while before it is
    // deleted.
    const bool shown = QTest::qWaitFor([&] {
        for (auto* child : dialog.findChildren<QFileDialog*>())
            if (child->isVisible())
                found = child;
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

// Looks at the state instead of waiting for it: the flag is set on the GUI thread, where these
// cases run themselves.
bool FileChosen(const std::shared_ptr<TestWait>& wait)
{
    return wait->Peek().fileChosen;
}

} // namespace

class tst_RestoreDialog : public QObject
{
    Q_OBJECT

    Receiver* mWindow = nullptr;
    // The directory and the files written into it are removed when the test object is destroyed.
    QTemporaryDir mFolder;

    // A dialog over the window, with a serial number typed and Restore pressed.
    std::unique_ptr<RestoreDialog> Pressed(QFileDialog*& fileDialog)
    {
        auto dialog = std::make_unique<RestoreDialog>(mWindow);
        dialog->show();
        // Seven digits are enough to enable Restore; with fewer than six the click below would
        // have no effect.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), "1000124");
        QTest::mouseClick(Button(*dialog, "Restore"), Qt::LeftButton);
        // The file dialog is a child of the returned dialog, so the pointer is good only as long
        // as the caller keeps that dialog. It is null if none appeared.
        fileDialog = FileDialog(*dialog);
        return dialog;
    }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        // The file is closed when this object goes out of scope, so the bytes are on disk before a
        // dialog reads them.
        QFile file(mFolder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // One window is the parent in all cases. Its stop request counter therefore carries over
        // from case to case unless a case sets it back.
        mWindow = new Receiver;
        mWindow->resize(800, 600);
        mWindow->show();
    }
    void cleanupTestCase() { delete mWindow; }

    void serialField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("restoreEnabled");
        QTest::newRow("nothing") << ""
                                 << "" << false;
        QTest::newRow("five digits") << "12345"
                                     << "12345" << false;
        // Six digits is the least that enables Restore, and ten is the most the field accepts.
        QTest::newRow("six digits") << "123456"
                                    << "123456" << true;
        QTest::newRow("ten digits") << "1234567890"
                                    << "1234567890" << true;
        QTest::newRow("an eleventh digit is refused") << "12345678901"
                                                      << "1234567890" << true;
        // Refused characters are dropped one by one while the rest stays. Here five digits remain,
        // one too few for Restore.
        QTest::newRow("letters are refused") << "12a3b45c"
                                             << "12345" << false;
        QTest::newRow("a dash is refused") << "1234-567"
                                           << "1234567" << true;
    }
    void serialField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, restoreEnabled);
        RestoreDialog dialog(mWindow);
        dialog.show();
        QVERIFY(!Button(dialog, "Restore")->isEnabled());
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), typed);
        QCOMPARE(dialog.GetSerialNumber(), shown);
        QCOMPARE(Button(dialog, "Restore")->isEnabled(), restoreEnabled);
        // Being the default button, Restore also answers the Enter key.
        QVERIFY(Button(dialog, "Restore")->isDefault());
        QCOMPARE(dialog.windowTitle(), QString("Restore"));
    }

    void fileDialogAsksForRestoreFiles()
    {
        QFileDialog* fileDialog = nullptr;
        const auto dialog = Pressed(fileDialog);
        QVERIFY(fileDialog);
        QCOMPARE(fileDialog->defaultSuffix(), QString("dump"));
        QCOMPARE(fileDialog->nameFilters(), QStringList("Nyvel Restore File (*.dump)"));
        QCOMPARE(fileDialog->acceptMode(), QFileDialog::AcceptOpen);
        fileDialog->reject();
    }

    void chosenFile_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("readable file") << true;
        QTest::newRow("missing file") << false;
    }
    void chosenFile()
    {
        QFETCH(bool, readable);
        // Every byte of the literal but its terminating zero, the inner zeros included.
        static const char raw[] = "NYVELRST\0\1 exact bytes \xff\x00 end";
        // The length is given explicitly because a QByteArray made from the pointer alone would
        // end at the first inner zero, after eight bytes.
        const QByteArray bytes(raw, sizeof raw - 1);
        const QString name
            = readable ? WriteFile("chosen.dump", bytes) : mFolder.filePath("gone.dump");
        QFileDialog* fileDialog = nullptr;
        const auto dialog = Pressed(fileDialog);
        QVERIFY(fileDialog);
        QVERIFY(!FileChosen(dialog->GetContinueWait()));
        // Emitting the signal stands in for the user's choice and also delivers the name of a file
        // that does not exist.
        emit fileDialog->fileSelected(name);
        // The flag rises even if the file cannot be read. The waiting side is then released and
        // finds empty data.
        QVERIFY(FileChosen(dialog->GetContinueWait()));
        QCOMPARE(dialog->GetRestoreData(), readable ? bytes : QByteArray());
        QVERIFY(dialog->isVisible());
        fileDialog->reject();
    }

    void cancelledFileDialogKeepsWaiting()
    {
        QFileDialog* fileDialog = nullptr;
        const auto dialog = Pressed(fileDialog);
        QVERIFY(fileDialog);
        // The guarded pointer turns null once the file dialog is deleted, which happens through
        // the event loop and so needs the retrying check below.
        QPointer<QFileDialog> watched(fileDialog);
        fileDialog->reject();
        QTRY_VERIFY(!watched);
        QVERIFY(!FileChosen(dialog->GetContinueWait()));
        QVERIFY(dialog->isVisible());
        // Giving up the file choice is not giving up the restore: only a rejection of the dialog
        // itself asks for a stop.
        QCOMPARE(mWindow->stopRequests, 0);
        // Restore can be pressed again.
        QTest::mouseClick(Button(*dialog, "Restore"), Qt::LeftButton);
        QVERIFY(FileDialog(*dialog));
    }

    void secondRestoreEmptiesTheData()
    {
        const QString name = WriteFile("first.dump", "first file");
        QFileDialog* fileDialog = nullptr;
        const auto dialog = Pressed(fileDialog);
        emit fileDialog->fileSelected(name);
        QCOMPARE(dialog->GetRestoreData(), QByteArray("first file"));
        fileDialog->reject();
        QTest::mouseClick(Button(*dialog, "Restore"), Qt::LeftButton);
        // The old bytes are gone as soon as Restore is pressed, before another file is chosen, so
        // they cannot be mistaken for the new choice.
        QCOMPARE(dialog->GetRestoreData(), QByteArray());
    }

    void rejectionPostsOneStopRequest_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void rejectionPostsOneStopRequest()
    {
        QFETCH(int, how);
        // The window is shared, so requests from earlier rows must not count here.
        mWindow->stopRequests = 0;
        RestoreDialog dialog(mWindow);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (how == 0)
            QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // The request is posted, so it arrives only when the event loop runs; a plain comparison
        // would come too early.
        QTRY_COMPARE(mWindow->stopRequests, 1);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!FileChosen(dialog.GetContinueWait()));
        // Gives a second request time to arrive, in case one way of closing triggered the
        // rejection twice.
        QTest::qWait(20);
        QCOMPARE(mWindow->stopRequests, 1);
    }

    // The worker thread creates the sheet, waits for the file and reads the serial number and
    // the data through the forwarder; its destruction closes the sheet without a stop request.
    void forwarderFromTheWorkerThread()
    {
        mWindow->stopRequests = 0;
        const QString name = WriteFile("worker.dump", "worker bytes");
        auto wait = std::make_shared<TestWait>();
        // The helper is created here and so belongs to the GUI thread. That is why the queued call
        // from the worker creates the widgets on the right thread.
        auto helper = std::make_unique<RestoreDialogUIHelper>(wait);
        QCOMPARE(helper->GetWait(), wait);
        QString serial;
        QByteArray data;
        // Starts with the value that must not come out, so Done can only stem from the wait
        // itself.
        TestWait::Outcome outcome = TestWait::Outcome::Stopped;
        QuillonTest::WorkerCall call([&] {
            RestoreDialogUIHelper* forwarder = helper.get();
            // The worker stands still until the GUI thread has created the dialog. The same
            // connection type used from the GUI thread itself would deadlock.
            QMetaObject::invokeMethod(
                forwarder, [&] { forwarder->CreateDlg(mWindow, "Restore Orvo"); },
                Qt::BlockingQueuedConnection);
            outcome = wait->WaitFor([](TestWait::State& state) { return state.fileChosen; });
            serial = helper->GetSerialNumber();
            data = helper->GetRestoreData();
            // Destroying the helper on the worker must close the sheet; the guarded pointer below
            // becomes null when that has happened.
            helper.reset();
        });
        RestoreDialog* dialog = nullptr;
        // The retries process events, which lets the worker's blocked call run. The lookup is
        // repeated until the dialog exists and is visible.
        QTRY_VERIFY((dialog = mWindow->findChild<RestoreDialog*>()) && dialog->isVisible());
        QPointer<RestoreDialog> watched(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Restore Orvo"));
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), "1000124");
        QTest::mouseClick(Button(*dialog, "Restore"), Qt::LeftButton);
        QFileDialog* fileDialog = FileDialog(*dialog);
        QVERIFY(fileDialog);
        emit fileDialog->fileSelected(name);
        fileDialog->reject();
        // The worker writes serial, data and outcome without a lock, so they are read only after
        // it has finished.
        QVERIFY(call.WaitFinished());
        QVERIFY(outcome == TestWait::Outcome::Done);
        QCOMPARE(serial, QString("1000124"));
        QCOMPARE(data, QByteArray("worker bytes"));
        QTRY_VERIFY(!watched);
        QCOMPARE(mWindow->stopRequests, 0);
    }
};

// Widgets need a full QApplication, which this macro creates before the test object.
QTEST_MAIN(tst_RestoreDialog)
#include "tst_RestoreDialog.moc"
