#pragma once

#include "DeviceDriver/Orvo/src/LowLevel/EepromRecord.h"
#include "Tests/DeviceDataFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>
#include <vector>

// What the Orvo and Orvo3 packers share: an instrument's inspection record packed into a
// device-data block of the family's type, and the records of a saved log read back. Each
// family's packer adds its own serial-number lookup; their records are separate types with the
// same fields.
template <DeviceDataFile::DeviceType type> class DeviceDataRecordFile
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
    static QString CreateDeviceData(const Data& data)
    {
        return DeviceDataFile::CreateDeviceData(type, QString::number(data.serial),
            Korvel::DeviceDriver::Nyvel::LowLevel::Tools::PackRecord(data));
    }

    // As CreateDeviceData; an empty text with the reason in failure when the record cannot be
    // packed (such as the image of an instrument that wrote nothing).
    static QString CreateDeviceData(const Data& data, QString& failure)
    {
        try {
            return CreateDeviceData(data);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
            return QString();
        }
    }

    static QList<DeviceDataFile::Dump> GetDumps(const QByteArray& text)
    {
        return DeviceDataFile::GetDumps(type, text);
    }

    static QList<Data> GetData(const QByteArray& text)
    {
        QList<Data> records;
        for (const DeviceDataFile::Dump& dump : GetDumps(text))
            records.append(
                Korvel::DeviceDriver::Nyvel::LowLevel::Tools::UnpackRecord<Data>(dump.second));
        return records;
    }
};
