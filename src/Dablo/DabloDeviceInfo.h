#pragma once

#include "Tests/SingleTest.h"

class DabloSuite;

// Makes sure the Dablo answers, logs its identity and hands its serial number, chip
// identifier and housing colour to the suite.
class DabloDeviceInfo : public SingleTest
{
    Q_OBJECT

public:
    explicit DabloDeviceInfo(TestSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Connection();
    bool Serial();
    bool ChipID();
    bool Firmware();
    bool Supplier();
    bool MeasurementModes();
    bool DeviceColor();
    // The step's title, then tr(": ") or ": " and the option's value for both channels.
    void AppendValue(const QString& userTitle, const QString& developerTitle, const QString& value);
};
