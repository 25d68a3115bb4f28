#pragma once

#include "Tests/TestThread.h"

namespace QuillonTest {

// The runner with its suite runner open to tests, which build their own suites.
class RunnableTestThread : public TestThread
{
public:
    using TestThread::RunSuite;
    using TestThread::TestThread;
};

} // namespace QuillonTest
