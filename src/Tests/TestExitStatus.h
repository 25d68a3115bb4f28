#pragma once

#include <QObject>

namespace Quillon {
Q_NAMESPACE

// Outcome of a run; crosses threads in the runner's queued finished signal.
enum TestExitStatus { TestPass = 0, TestFail = 1, TestAbort = 2 };
Q_ENUM_NS(TestExitStatus)

} // namespace Quillon
