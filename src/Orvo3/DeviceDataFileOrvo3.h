#pragma once

#include "Tests/DeviceDataFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// Packs an Orvo3's inspection record into a device-data block for the log, and reads the
// records of a saved log back.
class DeviceDataFileOrvo3
{
public:
    struct Data
    {
        unsigned int serial = 0;
        std::vector<unsigned char> chipId;
        std::vector<unsigned char> eeprom;
        unsigned short fwVersion = 0;
        unsigned int tickDuration = 0;
        unsigned int darkPixels = 0;
        unsigned int brightPixels = 0;
        unsigned int minimalIntegrationTickCount = 0;
    };

    // Throws OrvoException (code 999) when the record cannot be packed, such as for a chip
    // identifier that is not 8 bytes long.
    static QString CreateDeviceData(const Data& data);
    // The Orvo3 image holds no serial number that could be read: always 0 with ok false.
    static unsigned int ExtractSerialNumber(const std::vector<unsigned char>& eeprom, bool& ok);
    static QList<DeviceDataFile::Dump> GetDumps(const QByteArray& text);
    static QList<Data> GetData(const QByteArray& text);
};
