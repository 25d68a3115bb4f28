#pragma once

#include "Tests/SingleTest.h"

// The report of a missing instrument: lists the connected instruments for the developer, asks
// the user to connect the wanted one, and fails.
class TestMissing : public SingleTest
{
    Q_OBJECT

public:
    TestMissing(TestSuite* suite, const QString& deviceName);

    bool AllowsRetry() const override;
    QString FailTip() const override;
    void CreateTests() override;

private:
    bool USBPaths();
    bool MessageBox();

    QString mDeviceName;
};
