#pragma once

#include "DeviceDriver/Orvo/src/LowLevel/EepromFile.h"

#include <vector>

namespace Korvel::DeviceDriver::Nyvel::LowLevel::Tools {

// The packers' records (one type per instrument family, with the same fields) to a container
// and back: the image compressed, then enciphered; restrictions 0.
template <typename Record> std::vector<unsigned char> PackRecord(const Record& record)
{
    EepromFile file;
    Compress(file, record.eeprom);
    file.SetSerial(record.serial);
    file.SetChipId(record.chipId);
    file.SetFWVersion(record.fwVersion);
    file.SetFirmwareParametersE(record.tickDuration, record.darkPixels, record.brightPixels,
        record.minimalIntegrationTickCount);
    file.SetRestrictions(0);
    return file.BuildFile();
}

template <typename Record> Record UnpackRecord(const std::vector<unsigned char>& container)
{
    EepromFile file;
    file.ParseFile(container);
    Record record;
    record.serial = file.GetSerial();
    record.chipId = file.GetChipId();
    record.eeprom = UncompressIfRequired(file);
    record.fwVersion = file.GetFWVersion();
    record.tickDuration = file.GetTickDuration();
    record.darkPixels = file.GetDarkPixels();
    record.brightPixels = file.GetBrightPixels();
    record.minimalIntegrationTickCount = file.GetMinimalIntegrationTickCount();
    return record;
}

} // namespace Korvel::DeviceDriver::Nyvel::LowLevel::Tools
