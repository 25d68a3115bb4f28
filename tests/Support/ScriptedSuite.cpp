/*
 * Counts each set-up before running the test code's callback, so a callback that throws still
 * leaves its call counted.
 */
#include "Support/ScriptedSuite.h"

namespace QuillonTest {

ScriptedSuite::ScriptedSuite(
    const QString& xName, const QString& xDeviceTypeName, QWidget* xUiReceiver)
    : TestSuite(xName, xName, xDeviceTypeName, xUiReceiver)
{
}

void ScriptedSuite::SetupSuite()
{
    ++setupCalls;
    if (onSetup)
        onSetup(*this);
}

void ScriptedSuite::TearDownSuite()
{
    ++tearDownCalls;
}

} // namespace QuillonTest
