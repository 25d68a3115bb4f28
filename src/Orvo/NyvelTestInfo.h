#pragma once

#include "Orvo/NyvelInspection.h"
#include "Orvo/NyvelSingleTest.h"
#include "Tests/HandheldInformation.h"

class NyvelTestInfo;
using NyvelInformation = HandheldInformation<NyvelTestInfo, NyvelSingleTest>;

// Logs what the opened Orvo says about itself, one entry per item, puts its memory image into
// the log as a device-data block and gives the suite its serial number for the log title.
class NyvelTestInfo : public NyvelInformation
{
    Q_OBJECT

public:
    using Inspection = NyvelInspection;

    // The entries' English titles and texts, translated in this test's context.
    static constexpr const char* cInspection = QT_TR_NOOP("Instrument inspection");
    static constexpr const char* cSerial = QT_TR_NOOP("Serial number Orvo");
    static constexpr const char* cRevision = QT_TR_NOOP("Revision");
    static constexpr const char* cFirmware = QT_TR_NOOP("Firmware version");
    static constexpr const char* cSpotCount = QT_TR_NOOP("Spot measurement count");
    static constexpr const char* cScanCount = QT_TR_NOOP("Scan measurement count");
    static constexpr const char* cFactoryCalibration = QT_TR_NOOP("Factory calibration");
    static constexpr const char* cSpectralModule = QT_TR_NOOP("Spectral Module ID");
    static constexpr const char* cSupplier = QT_TR_NOOP("Supplier");
    static constexpr const char* cRecertification = QT_TR_NOOP("Recertification date");
    static constexpr const char* cWarranty = QT_TR_NOOP("Warranty start date");
    static constexpr const char* cColon = QT_TR_NOOP(": ");
    static constexpr TranslatableText cSeconds
        = QT_TRANSLATE_NOOP3("NyvelTestInfo", "%1 seconds", "time in seconds, eg. 354 seconds");

    explicit NyvelTestInfo(NyvelSuite* suite);

    void CreateTests() override;

    // The whole memory, whatever the instrument says it wrote.
    static QString DeviceData(const NyvelInspection& inspection, unsigned int serial);

    bool DeviceTypeId();
    bool CPLDVersion();
    bool DarkMeasurementCount();
    bool LampOnTime();
};
