#pragma once

#include <QObject>
#include <QStringList>
#include <QThread>
#include <memory>

class QWidget;
class TestSuite;
class TestThread;

namespace QuillonTest {

class RunnableTestThread;

// A runner on its own thread, wired as the main window wires it; records what it reports.
class RunnerHarness : public QObject
{
    Q_OBJECT

public:
    // Real milliseconds after which a run that has not ended counts as hung; a loaded machine
    // may slow a run tenfold.
    static constexpr int cLongestRunMs = 60000;

    explicit RunnerHarness(QWidget* xUiParent = nullptr);
    // Ends as End does.
    ~RunnerHarness() override;

    // Runs the suite on the worker thread (queued, as a start slot is called).
    void Start(std::shared_ptr<TestSuite> xSuite);
    using Slot = void (TestThread::*)(QString);
    // Invokes a start slot of the runner, queued, as the main window does.
    void StartSlot(Slot xSlot, const QString& xPath);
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
    TestThread* Worker() const;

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
    QThread mThread;
    std::unique_ptr<RunnableTestThread> mWorker;
};

} // namespace QuillonTest
