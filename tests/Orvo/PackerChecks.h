/*
 * Packs made-up device records into text blocks, reads them back and compares them field by field.
 * The packer is a template parameter that has to offer a Data type, CreateDeviceData(), GetData()
 * and, for RoundTrip(), GetDumps(). Record() makes the input, and CompareRecords() checks what
 * returns. The refusal checks expect an OrvoException with a given text instead of a result. A
 * test class calls these functions from its own slots.
 */
#pragma once

// Checks that hold for both device-data packers (Orvo and Orvo3), each with its own record type.

#include "DeviceDriver/Orvo/src/LowLevel/OrvoException.h"
#include "Tests/DeviceDataFile.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace PackerChecks {

using Bytes = std::vector<unsigned char>;

template <typename Data> Data Record(unsigned int serial, unsigned int seed, size_t imageSize)
{
    // The fixed seed gives the same record on each run. The draws below share one generator, so
    // changing their order changes the later fields.
    QRandomGenerator random(seed);
    Data data;
    data.serial = serial;
    data.chipId = { 0x02, 0x1C, 0xB8, 0x01, 0x00, 0x00, 0x00, 0xA2 };
    data.eeprom.resize(imageSize);
    // About one byte in three is random and the others are 0xFF, so the image has repetition to
    // compress, unlike the one in LargestImage().
    for (size_t i = 0; i < imageSize; ++i)
        data.eeprom[i]
            = static_cast<unsigned char>(random.bounded(3) == 0 ? random.bounded(256) : 0xFF);
    data.fwVersion = static_cast<unsigned short>(random.bounded(65536));
    data.tickDuration = random.generate();
    data.darkPixels = random.generate();
    data.brightPixels = random.generate();
    data.minimalIntegrationTickCount = random.generate();
    return data;
}

template <typename Data> void CompareRecords(const Data& actual, const Data& expected)
{
    // A failed QCOMPARE leaves only this function: the failure is recorded, but the caller goes on
    // with its next line.
    QCOMPARE(actual.serial, expected.serial);
    QCOMPARE(actual.chipId, expected.chipId);
    QCOMPARE(actual.eeprom, expected.eeprom);
    QCOMPARE(actual.fwVersion, expected.fwVersion);
    QCOMPARE(actual.tickDuration, expected.tickDuration);
    QCOMPARE(actual.darkPixels, expected.darkPixels);
    QCOMPARE(actual.brightPixels, expected.brightPixels);
    QCOMPARE(actual.minimalIntegrationTickCount, expected.minimalIntegrationTickCount);
}

// The block's lines carry the packer's type text and the serial number.
template <typename Packer> void BlockLines(const QString& typeText)
{
    const QString block = Packer::CreateDeviceData(Record<typename Packer::Data>(123, 1, 9000));
    QVERIFY(block.startsWith("<DEVICE_DATA_BEGIN " + typeText + " 123>\n"));
    QVERIFY(block.endsWith("\n<DEVICE_DATA_END " + typeText + " 123>\n"));
}

// Records come back whole from a log with noise, the other family's blocks and other types.
template <typename Packer, typename OtherPacker> void RoundTrip()
{
    using Data = typename Packer::Data;
    const Data first = Record<Data>(4242, 2, 16384);
    // The serial number 10000000 is the highest that the serialNumber rows of
    // tst_DeviceDataFileOrvo accept. The zero pixel values below must come back as zeros.
    Data second = Record<Data>(10000000, 3, 300);
    second.darkPixels = 0;
    second.brightPixels = 0;
    // The other family's block carries serial number 4242 as well, so a reader that went by the
    // number and not by the type text would return a third record.
    const QString text = "PASS\n" + Packer::CreateDeviceData(first) + "noise <x>\r\n"
        + OtherPacker::CreateDeviceData(Record<typename OtherPacker::Data>(4242, 4, 100))
        + DeviceDataFile::CreateDeviceData(DeviceDataFile::Dablo, "1", Bytes(60, 1))
        + Packer::CreateDeviceData(second) + "FAIL";
    const QList<Data> records = Packer::GetData(text.toUtf8());
    // Ends the test on a wrong count, before the indexing below could run past the list.
    QCOMPARE(records.size(), 2);
    CompareRecords(records[0], first);
    CompareRecords(records[1], second);
    const QList<DeviceDataFile::Dump> dumps = Packer::GetDumps(text.toUtf8());
    QCOMPARE(dumps.size(), 2);
    QCOMPARE(dumps[0].first, QString("4242"));
    QCOMPARE(dumps[1].first, QString("10000000"));
}

// An image that does not compress, as large as an inspection reads, reads back from the log.
template <typename Packer> void LargestImage(size_t imageSize)
{
    using Data = typename Packer::Data;
    Data data = Record<Data>(77, 6, imageSize);
    QRandomGenerator random(7);
    // fillRange() counts 32-bit words, hence the division by 4; when the size is no multiple of 4,
    // the last bytes keep Record()'s values.
    random.fillRange(reinterpret_cast<quint32*>(data.eeprom.data()), imageSize / 4);
    const QList<Data> records = Packer::GetData(Packer::CreateDeviceData(data).toLatin1());
    QCOMPARE(records.size(), 1);
    CompareRecords(records[0], data);
}

template <typename Packer> void Refusals()
{
    using Data = typename Packer::Data;
    Data shortChip = Record<Data>(5, 5, 100);
    shortChip.chipId.resize(6);
    try {
        Packer::CreateDeviceData(shortChip);
        QFAIL("a 6-byte chip identifier was packed");
    } catch (const Korvel::DeviceDriver::Nyvel::OrvoException& error) {
        QCOMPARE(error.GetCode(), 999);
        QCOMPARE(QString(error.what()), QString("Invalid ChipId size"));
    }

    try {
        Packer::CreateDeviceData(Record<Data>(5, 5, 0));
        QFAIL("an empty image was packed");
    } catch (const Korvel::DeviceDriver::Nyvel::OrvoException& error) {
        QCOMPARE(QString(error.what()), QString("Invalid Eeprom size"));
    }

    // One bad block makes the whole reading fail.
    QString text = Packer::CreateDeviceData(Record<Data>(6, 6, 100));
    // The data starts after the first line break, which ends the begin line.
    const int data = text.indexOf('\n') + 1;
    // An 'A' becomes 'B' and any other character becomes 'A', so the text differs whatever stood
    // there.
    text[data + 100] = text[data + 100] == 'A' ? 'B' : 'A';
    try {
        Packer::GetData(text.toUtf8());
        QFAIL("a corrupt block was read");
    } catch (const Korvel::DeviceDriver::Nyvel::OrvoException& error) {
        QCOMPARE(error.GetCode(), 999);
        QCOMPARE(QString(error.what()), QString("Corrupt file (crc)"));
    }
}

template <typename Packer> void ZeroChipId()
{
    using Data = typename Packer::Data;
    Data data = Record<Data>(77, 7, 500);
    data.chipId.assign(8, 0);
    const QList<Data> records = Packer::GetData(Packer::CreateDeviceData(data).toUtf8());
    QCOMPARE(records.size(), 1);
    // An identifier of eight zeros is not returned as it was: the first byte stays 0 and at least
    // one other byte is set. The exact replacement is left open, while the image must be
    // unchanged.
    const Bytes chip = records[0].chipId;
    QCOMPARE(chip.size(), size_t(8));
    QCOMPARE(chip[0], 0);
    QVERIFY(std::any_of(chip.begin(), chip.end(), [](unsigned char b) { return b != 0; }));
    QCOMPARE(records[0].eeprom, data.eeprom);
}

} // namespace PackerChecks
