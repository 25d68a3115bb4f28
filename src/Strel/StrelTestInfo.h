#pragma once

#include "Strel/StrelSingleTest.h"

// The chart reader's identity and its answers on power and calibration data. It cannot be
// repeated: a powerless or corrupt instrument ends the run.
class StrelTestInfo : public StrelSingleTest
{
    Q_OBJECT

public:
    explicit StrelTestInfo(StrelSuite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;

private:
    bool DevicePower();
    bool CalibrationData();
    bool SerialStep();
    bool DeviceTypeId();
    bool WhiteTileId();
    bool FirmwareVersion();
    bool CalibrationDate();
    // A line of the option's text after the title.
    void AppendText(const QString& text);
};
