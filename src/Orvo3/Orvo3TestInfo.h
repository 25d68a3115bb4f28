#pragma once

#include "Orvo3/Orvo3Inspection.h"
#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/HandheldInformation.h"

class Orvo3TestInfo;
using Orvo3Information = HandheldInformation<Orvo3TestInfo, Orvo3SingleTest>;

// Logs what the opened Orvo3 says about itself, one entry per item, puts its memory image into
// the log as a device-data block and gives the suite its serial number for the log title.
class Orvo3TestInfo : public Orvo3Information
{
    Q_OBJECT

public:
    using Inspection = Orvo3Inspection;

    // The entries' English titles and texts, translated in this test's context.
    static constexpr const char* cInspection = QT_TR_NOOP("Instrument inspection");
    static constexpr const char* cSerial = QT_TR_NOOP("Serial number Orvo 3");
    static constexpr const char* cRevision = QT_TR_NOOP("Revision");
    static constexpr const char* cFirmware = QT_TR_NOOP("Firmware version");
    static constexpr const char* cSpotCount = QT_TR_NOOP("Reflectance spot measurement count");
    static constexpr const char* cScanCount = QT_TR_NOOP("Reflectance scan measurement count");
    static constexpr const char* cFactoryCalibration = QT_TR_NOOP("Factory calibration");
    static constexpr const char* cSpectralModule = QT_TR_NOOP("Spectral Module ID");
    static constexpr const char* cSupplier = QT_TR_NOOP("Supplier");
    static constexpr const char* cRecertification = QT_TR_NOOP("Recertification date");
    static constexpr const char* cWarranty = QT_TR_NOOP("Warranty start date");
    static constexpr const char* cColon = QT_TR_NOOP(": ");
    static constexpr TranslatableText cSeconds
        = QT_TRANSLATE_NOOP3("Orvo3TestInfo", "%1 seconds", "time in seconds, eg. 354 seconds");

    explicit Orvo3TestInfo(Orvo3Suite* suite);

    void CreateTests() override;

    // Only what the instrument wrote, as the open test keeps it.
    static QString DeviceData(const Orvo3Inspection& inspection, unsigned int serial);

    bool DeviceTypeId();
    bool LedOnTime();
    bool EmissionSpotCount();
    bool EmissionScanCount();
};
