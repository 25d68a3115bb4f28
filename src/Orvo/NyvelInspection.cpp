#include "Orvo/NyvelInspection.h"

#include "Orvo/NyvelSingleTest.h"
#include "Tests/CheckerException.h"

NyvelInspection NyvelInspection::Read(NYVEL_Device_* device)
{
    NyvelInspection inspection;
    inspection.information.size = sizeof(NYVEL_PRI_Information);
    if (NYVEL_Private(device, NYVEL_PRI_INFORMATION, &inspection.information) != NYVEL_OK)
        throw CheckerException(LastError());

    const std::uint32_t memorySize = inspection.information.memorySize;
    if (memorySize == 0 || memorySize > MaximumMemorySize)
        throw CheckerException(QString("Invalid memory size %1").arg(memorySize));
    inspection.memory.assign(memorySize, 0xFF);

    NYVEL_PRI_MemoryRead read {};
    read.size = sizeof(NYVEL_PRI_MemoryRead);
    read.length = memorySize;
    read.buffer = inspection.memory.data();
    read.bytesRead = &inspection.bytesRead;
    if (NYVEL_Private(device, NYVEL_PRI_MEMORY_READ, &read) != NYVEL_OK)
        throw CheckerException(LastError());
    inspection.bytesRead = std::min(inspection.bytesRead, memorySize);
    return inspection;
}

DeviceDataFileOrvo::Data NyvelInspection::ToData(
    unsigned int serial, const std::vector<unsigned char>& image) const
{
    DeviceDataFileOrvo::Data data;
    data.serial = serial;
    data.chipId.assign(std::begin(information.chipId), std::end(information.chipId));
    data.eeprom = image;
    data.fwVersion = information.firmwareVersion;
    data.tickDuration = information.tickDuration;
    data.darkPixels = information.darkPixels;
    data.brightPixels = information.brightPixels;
    data.minimalIntegrationTickCount = information.minimalIntegrationTickCount;
    return data;
}

QString NyvelInspection::LastError()
{
    return QString("%1 - %2").arg(NyvelSingleTest::GetGlobalOption("LastErrorText"),
        NyvelSingleTest::GetGlobalOption("LastErrorNumber"));
}
