#include "Orvo3/DeviceDataFileOrvo3.h"

#include "DeviceDriver/Orvo/src/LowLevel/EepromRecord.h"

QString DeviceDataFileOrvo3::CreateDeviceData(const Data& data)
{
    return DeviceDataFile::CreateDeviceData(DeviceDataFile::Orvo3, QString::number(data.serial),
        Korvel::DeviceDriver::Nyvel::LowLevel::Tools::PackRecord(data));
}

unsigned int DeviceDataFileOrvo3::ExtractSerialNumber(const std::vector<unsigned char>&, bool& ok)
{
    ok = false;
    return 0;
}

QList<DeviceDataFile::Dump> DeviceDataFileOrvo3::GetDumps(const QByteArray& text)
{
    return DeviceDataFile::GetDumps(DeviceDataFile::Orvo3, text);
}

QList<DeviceDataFileOrvo3::Data> DeviceDataFileOrvo3::GetData(const QByteArray& text)
{
    QList<Data> records;
    for (const DeviceDataFile::Dump& dump : GetDumps(text))
        records.append(
            Korvel::DeviceDriver::Nyvel::LowLevel::Tools::UnpackRecord<Data>(dump.second));
    return records;
}
