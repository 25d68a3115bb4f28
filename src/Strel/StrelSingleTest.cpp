/*
 * Turns the SDK's option texts into verdicts: CheckOption asks IsOptionYes, writes the result and,
 * on a failure, has AppendErrorSuffix read the SDK's last error, so no other SDK call belongs in
 * between.
 */
#include "Strel/StrelSingleTest.h"

#include "Sdk/Strel/StrelSDK.h"

StrelSingleTest::StrelSingleTest(
    const QString& userName, const QString& developerName, StrelSuite* suite)
    : SingleTest(userName, developerName, suite)
{
}

StrelSuite* StrelSingleTest::GetParentSuite() const
{
    return dynamic_cast<StrelSuite*>(SingleTest::GetParentSuite());
}

QString StrelSingleTest::GetOption(const char* key)
{
    const char* value = STREL_GetOption(key);
    // fromUtf8 copies the text, so the result does not depend on the SDK's buffer.
    return value ? QString::fromUtf8(value) : QString();
}

bool StrelSingleTest::IsOptionYes(const char* key)
{
    return GetOption(key) == QLatin1String("yes");
}

void StrelSingleTest::AppendErrorSuffix()
{
    const QString information = GetOption("ExtendedErrorInformation");
    const QString code = GetOption("LastErrorCode");
    // The two-argument arg() fills both places in one pass, so a "%2" inside the error information
    // stays as it is.
    AppendStepString(QString(), QStringLiteral(" (%1 - %2)").arg(information, code));
}

bool StrelSingleTest::CheckOption(const char* key)
{
    const bool ok = IsOptionYes(key);
    AppendStepResult(ok);
    if (!ok)
        AppendErrorSuffix();
    return ok;
}
