/*
 * Tests the sheet on its own and through NyvelDialogUIHelper, the forwarder by which a worker
 * thread drives it. A press on a button goes three ways: a custom event posted to the parent
 * window, a callback with its context, and the wait that GetWait() returns. Receiver and
 * CallbackLog record the first two. The later tests are about lifetime and threads: the sheet
 * lives on the GUI thread, while its forwarder may be made and destroyed on another.
 */
#include "Orvo/NyvelDialog.h"
#include "Orvo/NyvelDialogUIHelper.h"
#include "Support/WorkerCall.h"
#include "Tests/TestWait.h"
#include "Utilities/System/Timing.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

using Korvel::Utilities::Time::Timing;

namespace {

// Stands in for the main window: counts the custom events the sheet posts to it.
class Receiver : public QWidget
{
public:
    // Types in order of arrival; the tests compare the whole list, so an event posted twice fails
    // too.
    QList<int> events;

protected:
    bool event(QEvent* e) override
    {
        // QEvent::User is 1000, so the sheet's 1005 and 1006 are kept and Qt's own events are not.
        // All of them still go on to QWidget.
        if (e->type() >= QEvent::User)
            events << e->type();
        return QWidget::event(e);
    }
};

// The context is kept next to the event to show that the pointer given to SetCallbackFunction()
// comes back unchanged.
struct CallbackLog
{
    QList<int> events;
    QList<void*> contexts;
};

void Record(int event, void* context)
{
    auto* log = static_cast<CallbackLog*>(context);
    log->events << event;
    log->contexts << context;
}

// Finds a button by its exact text and returns null if there is none.
QPushButton* Button(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class tst_NyvelDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The speed factor is static and would carry over into the next test; cleanup() also runs
    // after a failed one.
    void cleanup() { Timing::SetSpeedFactor(1.0); }

    void look()
    {
        // Declared before the dialog because locals are destroyed in reverse order: the sheet must
        // be gone before its parent, which would otherwise delete an object on the stack.
        Receiver window;
        NyvelDialog dialog(&window);
        QVERIFY(dialog.width() > 0 && dialog.height() > 0);
        // Equal limits mean that the user cannot resize the sheet, which the fixed positions below
        // rely on.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        auto* abort = Button(&dialog, QStringLiteral("Abort"));
        auto* next = Button(&dialog, QStringLiteral("Continue"));
        QVERIFY(abort && next);
        QCOMPARE(abort->geometry(), QRect(510, 332, 170, 32));
        QCOMPARE(next->geometry(), QRect(320, 332, 170, 32));
        QVERIFY(!abort->isDefault() && !abort->autoDefault() && !next->isDefault());
        QLabel* help = nullptr;
        for (auto* label : dialog.findChildren<QLabel*>())
            if (label->geometry() == QRect(320, 50, 360, 150))
                help = label;
        QVERIFY(help && help->wordWrap() && help->autoFillBackground());
        QCOMPARE(help->palette().color(help->backgroundRole()), QColor(229, 229, 227));
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 54, 136));
        // A child counts as visible only inside a shown window, so without this call the two
        // checks below would pass whatever the sheet did.
        dialog.show();
        QVERIFY(!next->isVisible());
        QVERIFY(!dialog.findChild<QProgressBar*>()->isVisible());
    }

    void continueButtonStates()
    {
        NyvelDialog dialog(nullptr);
        dialog.show();
        auto* next = Button(&dialog, QStringLiteral("Continue"));
        // Continue starts hidden, as look() checks; setting its enabled state, even to false, also
        // makes it appear.
        dialog.SetEnableContinueButton(false);
        QVERIFY(next->isVisible());
        QVERIFY(!next->isEnabled());
        dialog.SetEnableContinueButton(true);
        QVERIFY(next->isEnabled());
        dialog.SetVisibleContinueButton(false);
        QVERIFY(!next->isVisible());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("button test") << "NyvelCalibrateE.png" << true;
        QTest::newRow("missing") << "NoSuchPicture.png" << false;
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        NyvelDialog dialog(nullptr);
        dialog.SetHelpImage(name);
        QLabel* picture = nullptr;
        for (auto* label : dialog.findChildren<QLabel*>())
            if (label->geometry() == QRect(20, 20, 280, 310))
                picture = label;
        QVERIFY(picture);
        const QPixmap shownPixmap = picture->pixmap();
        // A picture that cannot be found must leave the label empty, with a null pixmap.
        QCOMPARE(!shownPixmap.isNull(), shown);
        if (shown)
            QVERIFY(shownPixmap.width() <= 280 && shownPixmap.height() <= 310);
    }

    // 30 clock seconds at factor 100: the bar fills to 300 and stays full.
    void progressFillsWithTheClock()
    {
        Timing::SetSpeedFactor(100.0);
        NyvelDialog dialog(nullptr);
        dialog.SetProgressMaxValue(30);
        dialog.show();
        auto* bar = dialog.findChild<QProgressBar*>();
        dialog.StartProgressTimer();
        QVERIFY(bar->isVisible());
        // The bar has ten steps for each second: 30 seconds make 300.
        QCOMPARE(bar->maximum(), 300);
        // More than 50 steps are 5 clock seconds, about 50 ms of real time.
        QTRY_VERIFY(bar->value() > 50);
        // A second start kills the first timer and begins again from the reset bar.
        dialog.StartProgressTimer();
        QVERIFY(bar->value() < 50);
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 300, 10000);
        // 30 ms are 3 clock seconds, time for 30 more steps if the timer still moved the bar.
        QTest::qWait(30);
        QCOMPARE(bar->value(), 300);
        dialog.StopProgressTimer();
        QVERIFY(bar->isVisible());
        // One below the minimum is the value of a reset QProgressBar, so stopping empties the bar
        // but leaves it on the sheet.
        QCOMPARE(bar->value(), bar->minimum() - 1);
    }

    void buttonsReachParentCallbackAndWait_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("posted");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("staysOpen");
        // Abort posts 1005, calls back with 0 and closes the sheet; Continue posts 1006, calls
        // back with 1 and leaves it open.
        QTest::newRow("abort") << "Abort" << 1005 << 0 << false;
        QTest::newRow("continue") << "Continue" << 1006 << 1 << true;
    }

    void buttonsReachParentCallbackAndWait()
    {
        QFETCH(QString, button);
        QFETCH(int, posted);
        QFETCH(int, event);
        QFETCH(bool, staysOpen);
        Receiver window;
        window.show();
        NyvelDialogUIHelper helper;
        CallbackLog log;
        helper.CreateDlg(&window, QStringLiteral("Button test"), QString(), 30);
        helper.SetCallbackFunction(&Record, &log);
        helper.SetEnableContinueButton(true);
        auto* dialog = window.findChild<NyvelDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Button test"));
        QTest::mouseClick(Button(dialog, button), Qt::LeftButton);
        // Posted events arrive only when the event loop runs, hence the waiting comparison.
        QTRY_COMPARE(window.events, QList<int>({ posted }));
        QCOMPARE(log.events, QList<int>({ event }));
        QCOMPARE(log.contexts, QList<void*>({ &log }));
        QCOMPARE(dialog->isVisible(), staysOpen);
        // Only Continue may set the flag: the row with event 1 expects true, the Abort row false.
        QCOMPARE(helper.GetWait()->Peek().continuePressed, event == 1);
    }

    void takenBackCallbackIsNotCalled()
    {
        Receiver window;
        window.show();
        NyvelDialogUIHelper helper;
        CallbackLog log;
        helper.CreateDlg(&window, QString(), QString(), 30);
        helper.SetCallbackFunction(&Record, &log);
        helper.SetCallbackFunction(nullptr, nullptr);
        helper.SetEnableContinueButton(true);
        auto* dialog = window.findChild<NyvelDialog*>();
        QTest::mouseClick(Button(dialog, QStringLiteral("Continue")), Qt::LeftButton);
        QVERIFY(log.events.isEmpty());
        // Shows that the press did arrive, so the empty log means a callback left out and not a
        // click that got lost.
        QVERIFY(helper.GetWait()->Peek().continuePressed);
    }

    // A callback may take itself back while it runs: it is called without the forwarder's lock.
    void callbackTakesItselfBack()
    {
        Receiver window;
        window.show();
        QThread forwarderThread;
        forwarderThread.start();
        auto helper = std::make_unique<NyvelDialogUIHelper>();
        // Done before the move to the other thread, since widgets may be created only on the GUI
        // thread.
        helper->CreateDlg(&window, QString(), QString(), 30);
        helper->SetEnableContinueButton(true);
        // The forwarder's slots run on a thread of their own, so a hang there shows here.
        helper->moveToThread(&forwarderThread);
        struct Context
        {
            NyvelDialogUIHelper* helper;
            // Written on the forwarder's thread and polled on this one, so it has to be atomic.
            std::atomic_bool returned { false };
        } context { helper.get() };
        helper->SetCallbackFunction(
            [](int, void* data) {
                auto* self = static_cast<Context*>(data);
                self->helper->SetCallbackFunction(nullptr, nullptr);
                self->returned = true;
            },
            &context);
        auto* dialog = window.findChild<NyvelDialog*>();
        QTest::mouseClick(Button(dialog, QStringLiteral("Continue")), Qt::LeftButton);
        // Polls with the event loop running, so a callback that hangs ends in a failure after five
        // seconds and does not block the test program.
        const bool returned = QTest::qWaitFor([&] { return context.returned.load(); }, 5000);
        QVERIFY2(returned, "the callback's own take-back returned");
        // The thread ends before the forwarder is deleted, so that none of its slots can still be
        // running then.
        forwarderThread.quit();
        forwarderThread.wait();
        helper.reset();
    }

    // A sheet that went with its window leaves the forwarder's calls with nothing to do.
    void sheetGoneBeforeItsForwarder()
    {
        auto window = std::make_unique<Receiver>();
        window->show();
        NyvelDialogUIHelper helper;
        helper.CreateDlg(window.get(), QString(), QString(), 30);
        // Deletes the sheet along with its parent window.
        window.reset();
        // These calls have nothing to compare; they only have to return, where a stale pointer to
        // the sheet could crash.
        helper.SetHelpText(QStringLiteral("after the sheet"));
        helper.SetEnableContinueButton(true);
        helper.StartProgressTimer();
        helper.Show();
    }

    // A stop requested before the wait was set up by the dialog still ends the wait.
    void forwarderHoldsTheTestsWaitFromConstruction()
    {
        auto wait = std::make_shared<TestWait>();
        wait->RequestStop();
        NyvelDialogUIHelper helper(wait);
        QCOMPARE(helper.GetWait(), wait);
        // Nobody presses Continue here, so only the earlier stop request can end this wait.
        QCOMPARE(helper.GetWait()->WaitFor([](TestWait::State& s) { return s.continuePressed; }),
            TestWait::Outcome::Stopped);
        // No sheet has been created yet, so there is no maximum to report.
        QCOMPARE(helper.GetProgressMaxValue(), 0);
    }

    // The test's way: forwarder made on the worker, moved to the GUI thread, driven by
    // blocking queued calls, destroyed on the worker, which closes and deletes the sheet.
    void drivenFromTheWorkerThread()
    {
        Receiver window;
        window.show();
        // One semaphore tells the test that the sheet is set up, the other keeps the forwarder
        // alive until the checks on it are done.
        QSemaphore created;
        QSemaphore destroy;
        std::atomic<int> progressMax { 0 };
        std::unique_ptr<QThread> worker(QThread::create([&] {
            auto helper = std::make_unique<NyvelDialogUIHelper>();
            // An object can be moved only from the thread it belongs to, so the worker has to hand
            // it over itself.
            helper->moveToThread(window.thread());
            NyvelDialogUIHelper* forwarder = helper.get();
            // The worker waits until the GUI thread has created the sheet. Such a call would
            // deadlock if made from the forwarder's own thread.
            QMetaObject::invokeMethod(
                forwarder,
                [&] { forwarder->CreateDlg(&window, "Button test", "NyvelCalibrateE.png", 30); },
                Qt::BlockingQueuedConnection);
            helper->SetHelpText(QStringLiteral("Press the button"));
            progressMax = helper->GetProgressMaxValue();
            created.release();
            destroy.acquire();
        }));
        worker->start();
        // Polls instead of acquiring: the worker's blocking calls are served by this thread's
        // event loop, so acquire() here would leave both threads waiting for each other.
        QTRY_COMPARE(created.available(), 1);
        QPointer<NyvelDialog> dialog = window.findChild<NyvelDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(progressMax.load(), 30);
        QVERIFY(!dialog->findChildren<QLabel*>().isEmpty());
        bool textShown = false;
        for (auto* label : dialog->findChildren<QLabel*>())
            textShown = textShown || label->text() == QStringLiteral("Press the button");
        QVERIFY(textShown);
        destroy.release();
        // Keeps the event loop running for the same reason, as the destructor on the worker needs
        // the GUI thread to close the sheet. wait() is called only after the thread has finished.
        QTRY_VERIFY(worker->isFinished());
        worker->wait();
        // When the worker has finished, the sheet is already hidden or gone; the deletion itself
        // may need another turn of the event loop, which the next check allows for.
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
        // Closing the sheet from the destructor is no press: neither 1005 nor 1006 is posted.
        QVERIFY(window.events.isEmpty());
    }

    void destroyedWithoutDialogDoesNothing()
    {
        Receiver window;
        QuillonTest::WorkerCall worker([&] {
            auto helper = std::make_unique<NyvelDialogUIHelper>();
            // Moved and then destroyed with no CreateDlg() in between, so the destructor finds no
            // sheet to close.
            helper->moveToThread(window.thread());
        });
        QVERIFY(worker.WaitFinished());
        QVERIFY(window.findChildren<NyvelDialog*>().isEmpty());
    }

    // Continue pressed over and over while the worker destroys the forwarder: the sheet closes
    // on the GUI thread before the forwarder goes, so no press reaches it or its callback later.
    void clicksDuringDestructionCannotReachTheForwarder()
    {
        Receiver window;
        window.show();
        for (int round = 0; round < 30; ++round) {
            // A log for each round, declared before the worker so that it outlives the forwarder
            // writing to it.
            CallbackLog log;
            std::unique_ptr<QThread> worker(QThread::create([&] {
                auto helper = std::make_unique<NyvelDialogUIHelper>();
                helper->moveToThread(window.thread());
                NyvelDialogUIHelper* forwarder = helper.get();
                QMetaObject::invokeMethod(
                    forwarder, [&] { forwarder->CreateDlg(&window, QString(), QString(), 30); },
                    Qt::BlockingQueuedConnection);
                helper->SetEnableContinueButton(true);
                helper->SetCallbackFunction(&Record, &log);
                // Waits 0 to 4 ms, each six times in the 30 rounds, so that the destruction meets
                // the clicks at different moments.
                QThread::msleep(round % 5);
            }));
            QPointer<NyvelDialog> dialog;
            worker->start();
            // Clicks and serves events in turn; without processEvents() the worker's blocking
            // CreateDlg() call would not return and the loop would not end.
            while (!worker->isFinished()) {
                if (!dialog)
                    dialog = window.findChild<NyvelDialog*>();
                if (dialog && dialog->isVisible())
                    QTest::mouseClick(Button(dialog, QStringLiteral("Continue")), Qt::LeftButton);
                QCoreApplication::processEvents();
            }
            worker->wait();
            // Counted once the forwarder is gone; the number must not grow while the remaining
            // events are handled.
            const auto calls = log.events.size();
            QTRY_VERIFY(window.findChildren<NyvelDialog*>().isEmpty());
            QCOMPARE(log.events.size(), calls);
            // 0 is what Abort reports, so closing the sheet during destruction must not look like
            // an abort.
            QVERIFY(!log.events.contains(0));
        }
    }
};

QTEST_MAIN(tst_NyvelDialog)
#include "tst_NyvelDialog.moc"
