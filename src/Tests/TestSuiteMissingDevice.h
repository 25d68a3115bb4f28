#pragma once

#include "Tests/TestSuite.h"

// Runs instead of a family's suite when its instrument is not connected; always ends with FAIL
// unless stopped.
class TestSuiteMissingDevice : public TestSuite
{
    Q_OBJECT

public:
    // deviceName: the model's name in the user's language.
    TestSuiteMissingDevice(QWidget* uiReceiver, const QString& deviceName);

    void SetupSuite() override;
    void TearDownSuite() override;
};
