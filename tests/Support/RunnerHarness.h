#pragma once

#include "Support/OpenRunner.h"
#include "Tests/SuiteRunner.h"

#include <QObject>
#include <QStringList>
#include <QThread>
#include <QtGlobal>
#include <functional>
#include <memory>

class QWidget;
class TestSuite;

namespace QuillonTest {

// A runner on its own thread, wired as the main window wires it; records what it reports. Its
// worker is the framework's run loop unless a test of the program's runner asks for a worker
// with start slots (RunnerHarness(parent, WorkerOf<TestThread>())).
class RunnerHarness : public QObject
{
    Q_OBJECT

public:
    // Real milliseconds after which a run that has not ended counts as hung; a loaded machine
    // may slow a run tenfold.
    static constexpr int cLongestRunMs = 60000;

    template <class Runner> struct WorkerOf
    {
    };

    explicit RunnerHarness(QWidget* xUiParent = nullptr)
        : RunnerHarness(xUiParent, WorkerOf<SuiteRunner>())
    {
    }
    template <class Runner>
    RunnerHarness(QWidget* xUiParent, WorkerOf<Runner>)
        : RunnerHarness(std::make_unique<OpenRunner<Runner>>(xUiParent),
            [](SuiteRunner& xWorker, std::shared_ptr<TestSuite> xSuite) {
                static_cast<OpenRunner<Runner>&>(xWorker).RunSuite(std::move(xSuite));
            })
    {
    }
    // Ends as End does.
    ~RunnerHarness() override;

    // Runs the suite on the worker thread (queued, as a start slot is called).
    void Start(std::shared_ptr<TestSuite> xSuite);
    // Invokes a start slot of the worker, queued, as the main window does; the worker must be
    // of the slot's class.
    template <class Runner> void StartSlot(void (Runner::*xSlot)(QString), const QString& xPath)
    {
        auto* worker = qobject_cast<Runner*>(mWorker.get());
        if (!worker)
            qFatal("The harness's worker has no such start slot");
        Queue([worker, xSlot, xPath] { (worker->*xSlot)(xPath); });
    }
    // Waits on the GUI thread, turning its event loop, until finished has arrived; prints the
    // developer log when it has not.
    bool WaitFinished(int xRealTimeoutMs = 10000);
    bool Finished() const;
    // Stops the run, closes what it shows and ends the worker thread; a worker that does not
    // end within cLongestRunMs ends the test program with the developer log.
    void End();
    // The stop request, called on the GUI thread as the main window's Stop does.
    void Abort();
    // The runner, for a test that queues work on its thread.
    SuiteRunner* Worker() const;

    struct Entry
    {
        QString user;
        QString developer;
    };
    QList<Entry> entries;
    // Every signal in arrival order, such as "overallMaximum 2", "singleName Open", "log".
    QStringList events;
    QString title;
    QString testTitle;
    int status = -1;

    QString UserLog() const;
    QString DeveloperLog() const;

private:
    using RunSuite = void (*)(SuiteRunner&, std::shared_ptr<TestSuite>);
    RunnerHarness(std::unique_ptr<SuiteRunner> xWorker, RunSuite xRunSuite);
    // A new run: forgets an earlier stop, then queues the call on the worker's thread.
    void Queue(std::function<void()> xCall);

    QThread mThread;
    std::unique_ptr<SuiteRunner> mWorker;
    RunSuite mRunSuite;
};

} // namespace QuillonTest
