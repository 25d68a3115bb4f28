#include "Orvo3/DeviceDataFileOrvo3.h"
#include "Tests/DeviceDataRecordFile.h"

#include "tests/Orvo/PackerChecks.h"

class tst_DeviceDataFileOrvo3 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blockLines() { PackerChecks::BlockLines<DeviceDataFileOrvo3>("Orvo3"); }
    // The Orvo's blocks as the framework packs them for that family.
    void roundTrip()
    {
        PackerChecks::RoundTrip<DeviceDataFileOrvo3, DeviceDataRecordFile<DeviceDataFile::Orvo>>();
    }
    void refusals() { PackerChecks::Refusals<DeviceDataFileOrvo3>(); }
    void zeroChipId() { PackerChecks::ZeroChipId<DeviceDataFileOrvo3>(); }
    void largestImage()
    {
        PackerChecks::LargestImage<DeviceDataFileOrvo3>(
            Korvel::DeviceDriver::Nyvel::LowLevel::Tools::EepromFile::cMaxInspectedImageSize);
    }

    // The Orvo3 image holds no serial number the packer could read: none is reported found.
    void noSerialNumber()
    {
        bool ok = true;
        QCOMPARE(DeviceDataFileOrvo3::ExtractSerialNumber({}, ok), 0u);
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(
            DeviceDataFileOrvo3::ExtractSerialNumber(std::vector<unsigned char>(8192, 1), ok), 0u);
        QVERIFY(!ok);
    }
};

QTEST_APPLESS_MAIN(tst_DeviceDataFileOrvo3)
#include "tst_DeviceDataFileOrvo3.moc"
