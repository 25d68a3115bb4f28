/*
 * Runs a suite runner in a thread of its own and records its signals for the test. Start queues
 * the suite on that thread; the signals come back through the event loop of the harness's thread,
 * so the records are written there and need no lock. They grow only while that loop turns, as it
 * does in WaitFinished, which waits for the finished signal to set the status.
 */
#include "Support/RunnerHarness.h"

#include "Support/MessageBoxAnswerer.h"

#include <QTest>

namespace QuillonTest {

RunnerHarness::RunnerHarness(std::unique_ptr<SuiteRunner> xWorker, RunSuite xRunSuite)
    : mWorker(std::move(xWorker))
    , mRunSuite(xRunSuite)
{
    SuiteRunner* worker = mWorker.get();
    // Builds a slot that notes the signal's name and value: record("overallValue") called with 3
    // adds "overallValue 3". The name is kept as a pointer, so pass a literal.
    auto record = [this](const char* xName) {
        return
            [this, xName](int xValue) { events << QStringLiteral("%1 %2").arg(xName).arg(xValue); };
    };
    connect(worker, &SuiteRunner::progressOverallValue, this, record("overallValue"));
    connect(worker, &SuiteRunner::progressOverallMaximum, this, record("overallMaximum"));
    connect(worker, &SuiteRunner::progressSingleValue, this, record("singleValue"));
    connect(worker, &SuiteRunner::progressSingleMaximum, this, record("singleMaximum"));
    connect(worker, &SuiteRunner::suiteName, this, [this](QString xUser, QString xDeveloper) {
        events << QStringLiteral("suiteName %1 / %2").arg(xUser, xDeveloper);
    });
    connect(worker, &SuiteRunner::singleStepName, this,
        [this](QString xName) { events << QStringLiteral("singleName ") + xName; });
    connect(worker, &SuiteRunner::log, this, [this](QString xUser, QString xDeveloper) {
        events << QStringLiteral("log");
        entries.append({ xUser, xDeveloper });
    });
    connect(worker, &SuiteRunner::logTitle, this, [this](QString xTitle) {
        events << QStringLiteral("logTitle ") + xTitle;
        title = xTitle;
    });
    connect(worker, &SuiteRunner::finished, this,
        [this](Quillon::TestExitStatus xStatus, QString xTestTitle) {
            events << QStringLiteral("finished %1").arg(xStatus);
            status = xStatus;
            testTitle = xTestTitle;
        });
    // The move has to be made from the thread that owns the worker. Connecting earlier does no
    // harm, since an automatic connection picks direct or queued delivery at each emission.
    mWorker->moveToThread(&mThread);
    mThread.start();
}

RunnerHarness::~RunnerHarness()
{
    End();
}

void RunnerHarness::End()
{
    if (mThread.isFinished())
        return;
    // A test that failed half-way must not leave the worker waiting for a stop or an answer.
    Abort();
    MessageBoxAnswerer::CloseAll();
    // quit takes effect only when the running call returns to the thread's event loop, hence the
    // abort and the closing of boxes first.
    mThread.quit();
    // Turning the event loop: the worker may still show something, and the clock keeps pace.
    if (!QTest::qWaitFor([this] { return mThread.isFinished(); }, cLongestRunMs))
        qFatal("The worker did not end after the stop. Developer log:\n%s",
            qPrintable(DeveloperLog()));
    mThread.wait();
}

void RunnerHarness::Start(std::shared_ptr<TestSuite> xSuite)
{
    // The captured shared pointer keeps the suite alive until the worker has run it.
    Queue([worker = mWorker.get(), run = mRunSuite, xSuite] { run(*worker, xSuite); });
}

void RunnerHarness::Queue(std::function<void()> xCall)
{
    // Called directly, so it has returned before the worker can start the queued call.
    mWorker->BeginRun();
    QMetaObject::invokeMethod(mWorker.get(), std::move(xCall), Qt::QueuedConnection);
}

SuiteRunner* RunnerHarness::Worker() const
{
    return mWorker.get();
}

bool RunnerHarness::WaitFinished(int xRealTimeoutMs)
{
    if (QTest::qWaitFor([this] { return Finished(); }, xRealTimeoutMs))
        return true;
    qWarning().noquote() << "The run did not end within" << xRealTimeoutMs
                         << "ms. Developer log:" << Qt::endl
                         << DeveloperLog();
    return false;
}

bool RunnerHarness::Finished() const
{
    return status >= 0;
}

void RunnerHarness::Abort()
{
    // A direct call from the caller's thread: a queued one would wait until the run it should stop
    // was over.
    mWorker->Abort();
}

QString RunnerHarness::UserLog() const
{
    QString text;
    for (const Entry& entry : entries)
        text += entry.user;
    return text;
}

QString RunnerHarness::DeveloperLog() const
{
    QString text;
    for (const Entry& entry : entries)
        text += entry.developer;
    return text;
}

} // namespace QuillonTest
