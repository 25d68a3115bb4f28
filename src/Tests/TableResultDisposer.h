#pragma once

#include "Tests/ResultDisposer.h"

// The result disposer of a table family's tests: Test, the family's single test, gives the
// texts of its SDK's codes and the SDK's last error.
template <class Test> class TableResultDisposer : public ResultDisposer
{
public:
    TableResultDisposer(Test* test, bool recordAlways)
        : ResultDisposer(test, recordAlways)
        , mTest(test)
    {
    }

protected:
    Failure Describe(unsigned int result) const override
    {
        return { Test::ResultStringUser(result), Test::ResultString(result),
            Test::GetGlobalOption("LastErrorText"), Test::GetGlobalOption("LastErrorNumber") };
    }

    Test* mTest;
};
