// The progress dialog fills its bar over the given seconds; a test on a worker thread drives
// it through its forwarder.
#include "Gui/ProgressDialog.h"
#include "Gui/ProgressDialogUIHelper.h"
#include "Gui/TimedBar.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

class tst_ProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void timerRestartsFromEmpty();
    void foreignTimerIsIgnored();
    void forwarderFromWorkerThread();
    void forwarderWithoutDialog();
};

void tst_ProgressDialog::timerRestartsFromEmpty()
{
    ProgressDialog dialog;
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    QCOMPARE(dialog.GetProgressMaxValue(), 30);

    dialog.StartProgressTimer();
    // The bar counts ten steps a second, so 30 seconds make 300 steps, 2 make 20 and 1 makes 10.
    QCOMPARE(bar->maximum(), 300);
    QTRY_VERIFY(bar->value() >= 1);

    // A new maximum waits for the next start; a second start begins from empty.
    dialog.SetProgressMaxValue(2);
    QCOMPARE(bar->maximum(), 300);
    dialog.StartProgressTimer();
    QCOMPARE(bar->maximum(), 20);
    // Empty means a value below the minimum, as QProgressBar::reset leaves it, and not a value
    // equal to it.
    QVERIFY(bar->value() < bar->minimum());

    dialog.StopProgressTimer();
    QVERIFY(bar->value() < bar->minimum());
}

void tst_ProgressDialog::foreignTimerIsIgnored()
{
    ProgressDialog dialog;
    auto* bar = dialog.findChild<TimedBar*>(QStringLiteral("progressBar"));
    dialog.StartProgressTimer();
    const int before = bar->value();
    QTimerEvent foreign(-42);
    // No timer gets a negative id, so -42 can't be the bar's own. No event loop runs between the
    // two readings, so a real tick can't change the value either.
    bar->timerEvent(&foreign);
    QCOMPARE(bar->value(), before);
    dialog.StopProgressTimer();
}

void tst_ProgressDialog::forwarderFromWorkerThread()
{
    QWidget window;
    window.show();
    QSemaphore created;
    QSemaphore finish;

    // The worker does what a test does: create, move, show by a blocking call, start, close
    // and delete the forwarder.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        auto* helper = new ProgressDialogUIHelper;
        // Only the thread an object lives in may push it to another, so the worker does this
        // itself.
        helper->moveToThread(window.thread());
        // Widgets must be created on the GUI thread. Blocking until CreateDlg returns also means
        // the dialog exists before the worker starts its timer.
        QMetaObject::invokeMethod(
            helper,
            [&] {
                helper->CreateDlg(&window, QStringLiteral("Lamp conditions"),
                    QStringLiteral("Please wait while the lamp warms up."), 1);
            },
            Qt::BlockingQueuedConnection);
        helper->StartProgressTimer();
        created.release();
        finish.acquire();
        helper->Close();
        delete helper;
    }));
    worker->start();
    // Polling keeps the GUI event loop running for the worker's blocking call; an acquire here
    // would leave both threads waiting for each other.
    QTRY_COMPARE(created.available(), 1);

    QPointer<ProgressDialog> dialog = window.findChild<ProgressDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Lamp conditions"));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("message"))->text(),
        QStringLiteral("Please wait while the lamp warms up."));
    auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QCOMPARE(bar->maximum(), 10);
    // One second of progress fills the bar.
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 10, 5000);

    finish.release();
    QTRY_VERIFY(worker->isFinished());
    // QPointer turns null when the dialog is destroyed, so the dialog must go away although its
    // forwarder was deleted straight after Close.
    QTRY_VERIFY(dialog.isNull());
}

void tst_ProgressDialog::forwarderWithoutDialog()
{
    std::unique_ptr<QThread> worker(QThread::create([] {
        ProgressDialogUIHelper helper;
        helper.StartProgressTimer();
        helper.Close();
    }));
    worker->start();
    // Waiting here blocks the main thread without running its event loop, so both calls must
    // return without its help.
    QVERIFY(worker->wait(5000));
}

QTEST_MAIN(tst_ProgressDialog)
#include "tst_ProgressDialog.moc"
