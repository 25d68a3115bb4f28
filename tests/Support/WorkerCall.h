#pragma once

#include <QThread>
#include <functional>
#include <memory>

namespace QuillonTest {

// Runs one call on a thread of its own, as a test's worker thread would, while the GUI thread
// answers what it shows.
class WorkerCall
{
public:
    explicit WorkerCall(const std::function<void()>& xCall);
    // Closes any box still shown, so a failed test does not leave the call blocked.
    ~WorkerCall();

    // Real milliseconds the call may take at most on a loaded machine, as long as a run may.
    static constexpr int cLongestCallMs = 60000;

    // Turns the GUI thread's event loop until the call has returned.
    bool WaitFinished(int xRealTimeoutMs = 5000);

private:
    std::unique_ptr<QThread> mThread;
};

} // namespace QuillonTest
