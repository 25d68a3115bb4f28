#pragma once

#include "Tests/DeviceDataRecordFile.h"

#include <vector>

// Packs an Orvo3's inspection record into a device-data block for the log, and reads the
// records of a saved log back.
class DeviceDataFileOrvo3 : public DeviceDataRecordFile<DeviceDataFile::Orvo3>
{
public:
    // The Orvo3 image holds no serial number that could be read: always 0 with ok false.
    static unsigned int ExtractSerialNumber(const std::vector<unsigned char>& eeprom, bool& ok);
};
