#include "Support/WorkerCall.h"

#include "Support/MessageBoxAnswerer.h"

#include <QTest>

namespace QuillonTest {

WorkerCall::WorkerCall(const std::function<void()>& xCall)
    : mThread(QThread::create(xCall))
{
    mThread->start();
}

WorkerCall::~WorkerCall()
{
    MessageBoxAnswerer::CloseAll();
    // Turning the event loop, so that the sped-up clock keeps running for the call.
    if (!WaitFinished(cLongestCallMs))
        qFatal("The worker call did not return");
    mThread->wait();
}

bool WorkerCall::WaitFinished(int xRealTimeoutMs)
{
    return QTest::qWaitFor([this] { return mThread->isFinished(); }, xRealTimeoutMs);
}

} // namespace QuillonTest
