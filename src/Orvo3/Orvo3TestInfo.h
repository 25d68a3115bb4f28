#pragma once

#include "Orvo3/Orvo3SingleTest.h"

#include <exception>

// Logs what the opened Orvo3 says about itself, one entry per item, puts its memory image into
// the log as a device-data block and gives the suite its serial number for the log title.
class Orvo3TestInfo : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Orvo3TestInfo(Orvo3Suite* suite);

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

    bool DeviceInspection();
    bool SerialStep();
    bool DeviceTypeId();
    bool DeviceRevisionStep();
    bool FirmwareVersion();
    bool LedOnTime();
    bool SpotCount();
    bool ScanCount();
    bool EmissionSpotCount();
    bool EmissionScanCount();
    bool FactoryCalibration();
    bool SpectralModuleId();
    bool DeviceSupplier();
    bool ReCertification();
    bool WarrantyBegin();

private:
    // An answer the inspection cannot use fails the step with its reason.
    bool UnusableInspection(const std::exception& error);
    // Title, then ": " and the value in both channels.
    bool ValueStep(const QString& userTitle, const char* title, const QString& value);
    // A moment given in seconds since 1970-01-01 UTC, local time in both channels.
    void AppendMoment(const QString& seconds);
};
