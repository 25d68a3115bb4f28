/*
 * Sends a scripted suite through the runner on a worker thread and reports the cost per step. Each
 * run is timed whole, so making the objects and starting and stopping the thread are spread over
 * the steps.
 */
#include "RunnerRows.h"

#include "Core/Logger.h"
#include "Support/OpenRunner.h"
#include "Support/ScriptedSuite.h"
#include "Support/ScriptedTest.h"
#include "Tests/TestThread.h"

#include <QCoreApplication>
#include <QThread>

namespace {

void RunSteps(int steps)
{
    Logger logger;
    QThread thread;
    QuillonTest::OpenRunner<TestThread> worker(nullptr);
    QObject::connect(&worker, &TestThread::log, &logger, &Logger::Log);
    bool finished = false;
    // With the logger as context, the call is queued to this thread when the signal comes from the
    // worker's, so a plain bool is enough.
    QObject::connect(&worker, &TestThread::finished, &logger, [&finished] { finished = true; });
    worker.moveToThread(&thread);
    thread.start();

    auto suite = std::make_shared<QuillonTest::ScriptedSuite>();
    auto test = std::make_shared<QuillonTest::ScriptedTest>(QStringLiteral("Steps"), suite.get());
    for (int i = 0; i < steps; ++i)
        test->Then(QuillonTest::ScriptedTest::Passing(QStringLiteral("Step %1").arg(i)));
    suite->AddTest(test);
    // Queued so that RunSuite executes on the worker's thread, not here.
    QMetaObject::invokeMethod(
        &worker, [&worker, suite] { worker.RunSuite(suite); }, Qt::QueuedConnection);
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The thread must have ended before the worker, destroyed first, goes out of scope.
    thread.quit();
    thread.wait();
}

} // namespace

void AddRunnerRows(BenchTable& table, const BenchSettings& settings)
{
    const int steps = settings.quick ? 20 : 2000;
    table.Add({ QStringLiteral("runner, cost per step, logger receiving"), BenchRow::Cost,
        Measure(settings.runs, steps, [steps] { RunSteps(steps); }), std::nullopt, QString() });
}
