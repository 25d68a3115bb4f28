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
    mThread->wait();
}

bool WorkerCall::WaitFinished(int xRealTimeoutMs)
{
    return QTest::qWaitFor([this] { return mThread->isFinished(); }, xRealTimeoutMs);
}

} // namespace QuillonTest
