#pragma once

#include "Tests/DeviceDataRecordFile.h"

#include <vector>

// Packs an Orvo's inspection record into a device-data block for the log, and reads the
// records of a saved log back.
class DeviceDataFileOrvo : public DeviceDataRecordFile<DeviceDataFile::Orvo>
{
public:
    // The serial number from the EEPROM image's directory; ok tells whether one was found.
    static unsigned int ExtractSerialNumber(const std::vector<unsigned char>& eeprom, bool& ok);
};
