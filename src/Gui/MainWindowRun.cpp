#include "Gui/MainWindow.h"

#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/KorvelMessageBoxSheet.h"
#include "Tests/StopRequestEvent.h"
#include "Tests/TestThread.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTextEdit>
#include <QThread>

// The window's runs: starting the worker for the selected instrument, its reports and its end.

namespace {
const char kNoTestTitle[] = "No test for this device";
constexpr int cWorkerPollMilliseconds = 5;
} // namespace

void MainWindow::StartSelected(TestStartSlots::StartSlot (*xSlotOf)(int))
{
    int type = 0;
    QString path;
    if (SelectedDevice(type, path)) {
        if (const TestStartSlots::StartSlot slot = xSlotOf(type))
            SetupTestThread(slot, path);
    }
}

void MainWindow::StartTest()
{
    StartSelected(&TestStartSlots::Test);
}

void MainWindow::StartTest(int xDeviceType, const QString& xPath)
{
    if (const TestStartSlots::StartSlot slot = TestStartSlots::Test(xDeviceType))
        SetupTestThread(slot, xPath);
}

void MainWindow::EmergencyRestore()
{
    StartSelected(&TestStartSlots::EmergencyRestore);
}

void MainWindow::EmergencyRestore(int xDeviceType, const QString& xPath)
{
    if (const TestStartSlots::StartSlot slot = TestStartSlots::EmergencyRestore(xDeviceType))
        SetupTestThread(slot, xPath);
}

void MainWindow::StartTravoWhiteTransfer()
{
    StartSelected(&TestStartSlots::WhiteTransfer);
}

void MainWindow::StartOrvoLongTermLampTest()
{
    StartSelected(&TestStartSlots::LampTest);
}

void MainWindow::SetupTestThread(TestStartSlots::StartSlot xStartSlot, const QString& xPath)
{
    if (mRunning)
        return;
    WaitForPreviousWorker();
    mDeviceManager->StopListening();
    ResetControls(false);
    UpdateTestControls(true);
    mLogger.Reset();

    auto* thread = new QThread;
    auto* worker = new TestThread(this);
    connect(worker, &TestThread::progressOverallValue, mOverallBar, &QProgressBar::setValue);
    connect(worker, &TestThread::progressSingleValue, mSingleBar, &QProgressBar::setValue);
    connect(worker, &TestThread::progressOverallMaximum, mOverallBar, &QProgressBar::setMaximum);
    connect(worker, &TestThread::progressSingleMaximum, mSingleBar, &QProgressBar::setMaximum);
    connect(worker, &TestThread::suiteName, this, &MainWindow::setSuiteName);
    connect(worker, &TestThread::singleStepName, mSingleLabel, &QLabel::setText);
    connect(worker, &TestThread::log, this, &MainWindow::Log);
    connect(worker, &TestThread::logTitle, &mLogger, &Logger::SetTitle);
    connect(worker, &TestThread::finished, this, &MainWindow::TestDone);
    connect(this, &MainWindow::Abort, worker, &TestThread::Abort, Qt::DirectConnection);
    // The window releases the worker once it has seen the end (TestDone), so a stop request
    // never reaches a worker that is being destroyed; the thread ends with its worker.
    connect(worker, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    mRunning = true;
    mWorker = worker;
    mWorkerThread = thread;
    if (xStartSlot) {
        QMetaObject::invokeMethod(
            worker, [worker, xStartSlot, xPath] { (worker->*xStartSlot)(xPath); },
            Qt::QueuedConnection);
    } else {
        TestDone(Quillon::TestFail, QLatin1String(kNoTestTitle));
    }
}

void MainWindow::WaitForPreviousWorker()
{
    // The previous worker resets the SDKs as it goes, on its own thread; the next one starts
    // them only after that. Its clean-up may still show or close a sheet, so events go on.
    while (mWorkerThread && !mWorkerThread->wait(QDeadlineTimer(cWorkerPollMilliseconds)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::StopRunAndWait()
{
    emit Abort();
    while (mWorkerThread && !mWorkerThread->wait(QDeadlineTimer(cWorkerPollMilliseconds))) {
        // A box the stopped run still shows is closed unanswered, so the run can end: the
        // window's own and every box a test asks, with a parent or none.
        for (QMessageBox* box : findChildren<QMessageBox*>())
            box->reject();
        KorvelMessageBoxSheet::CloseAll();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void MainWindow::setSuiteName(const QString& xUser, const QString& xDeveloper)
{
    mStatusLabel->setText(xUser);
    Log(xUser + QLatin1String("\n"), xDeveloper + QLatin1String("\n"));
}

void MainWindow::Log(const QString& xUser, const QString& xDeveloper)
{
    mLogger.Log(xUser, xDeveloper);
    mLogView->setText(mLogger.GetUser());
    MoveTestTextCursorToEnd();
    mSaveLogAction->setEnabled(!mRunning);
}

void MainWindow::MoveTestTextCursorToEnd()
{
    QTextCursor cursor = mLogView->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    mLogView->setTextCursor(cursor);
}

void MainWindow::StopTest()
{
    QCoreApplication::postEvent(this, new QEvent(Quillon::StopRequestEvent));
}

void MainWindow::TestDone(Quillon::TestExitStatus xStatus, const QString& xTestTitle)
{
    if (mWorker) {
        disconnect(this, &MainWindow::Abort, mWorker, nullptr);
        mWorker->deleteLater();
        mWorker = nullptr;
    }
    QPixmap outcome;
    if (xStatus == Quillon::TestPass)
        outcome = QPixmap(ImagePath(QStringLiteral("TestPass.png")));
    else if (xStatus == Quillon::TestFail || xStatus == Quillon::TestAbort)
        outcome = QPixmap(ImagePath(QStringLiteral("TestFail.png")));
    mResultPicture->setPixmap(outcome);
    ResetProgressBarAndLabels();
    UpdateTestControls(false);
    mStatusLabel->setText(xTestTitle);
    mRunning = false;
    mDeviceManager->StartListening();
    // Listening starts from an empty list; Start follows it as the instruments are listed again.
    DeviceEvent();
}
