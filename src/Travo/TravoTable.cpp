/*
 * Wraps the table's private white-base call and writes SDK results into the log as step verdicts.
 */
#include "Travo/TravoTable.h"

TravoTable::Result TravoTable::StoreWhiteBase(Device* table, float* spectrum)
{
    NYVELT_PRI_WhiteBase base {};
    base.size = sizeof base;
    // Only the pointer is stored, so the spectrum must stay valid until the call returns.
    base.whiteSpectrum = spectrum;
    return NYVELT_Private(table, NYVELT_PRI_WHITE_BASE, &base, &base);
}

bool TravoTable::Check(SingleTest& test, Result result)
{
    if (result == NYVEL_OK)
        return true;
    // Only a failure is written here, so several checked calls can share one line and Verdict adds
    // the pass.
    test.AppendStepResult(false);
    test.AppendStepString(QString(),
        " (" + SingleTest::GetGlobalOption("LastErrorText") + " - "
            + SingleTest::GetGlobalOption("LastErrorNumber") + ")");
    return false;
}

bool TravoTable::Verdict(SingleTest& test, Result result)
{
    if (!Check(test, result))
        return false;
    test.AppendStepResult(true);
    return true;
}
