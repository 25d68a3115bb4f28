#pragma once

#include "Tests/TestWait.h"

#include <memory>

class RestoreDialogUIHelper;
class SingleTest;

// The wait of a restore test for the instrument's serial number: opens the restore sheet for
// the test and waits until a restore file was chosen, the test stops or, with a connection check,
// the instrument went away. A file chosen or a stop that comes before the wait begins is not lost.
class RestoreSerialWait
{
public:
    static TestWait::Outcome Ask(SingleTest& test, std::unique_ptr<RestoreDialogUIHelper>& dialog,
        const TestWait::ConnectionCheck& connected = {});
};
