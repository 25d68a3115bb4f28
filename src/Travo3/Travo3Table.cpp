/*
 * Wraps the SDK's white base call and turns result codes into test verdicts.
 */
#include "Travo3/Travo3Table.h"

Travo3Table::Result Travo3Table::StoreWhiteBase(Device* table, float* spectrum)
{
    // The braces zero whatever fields are not set below.
    ORVO3T_PRI_WhiteBase base {};
    base.size = sizeof base;
    base.whiteSpectrum = spectrum;
    return ORVO3T_Private(table, ORVO3T_PrivateWhiteBase, &base);
}

bool Travo3Table::Check(SingleTest& test, Result result)
{
    return test.CallCheck(result);
}

bool Travo3Table::Verdict(SingleTest& test, Result result)
{
    test.AppendStepResult(result == ORVO3_Success);
    test.AppendSdkErrorText();
    return result == ORVO3_Success;
}
