#pragma once

#include "Strel/StrelSuite.h"
#include "Tests/SingleTest.h"

// Base of the Strel tests: the SDK's options as text.
class StrelSingleTest : public SingleTest
{
    Q_OBJECT

public:
    StrelSingleTest(const QString& userName, const QString& developerName, StrelSuite* suite);

    StrelSuite* GetParentSuite() const override;

    // The SDK's text for the key; a null answer gives a null string.
    static QString GetOption(const char* key);
    // A diagnostic check: the option's text is exactly "yes".
    static bool IsOptionYes(const char* key);

protected:
    // The check of a diagnostic step: the verdict, and on a failure the error suffix.
    bool CheckOption(const char* key);
    // Appends the SDK's explanation of the last failure to the step's developer text only:
    // " (" extended error information " - " last error code ")".
    void AppendErrorSuffix();
};
