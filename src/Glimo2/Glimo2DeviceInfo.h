#pragma once

#include "Glimo2/Glimo2SingleTest.h"

// Opens the colorimeter and logs its connection, serial number, firmware, type and modes. The
// instrument is opened here only; a failure ends the run.
class Glimo2DeviceInfo : public Glimo2SingleTest
{
    Q_OBJECT

public:
    explicit Glimo2DeviceInfo(Glimo2Suite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    bool Connection();
    bool Serial();
    bool Firmware();
    bool DeviceType();
    bool MeasurementModes();
};
