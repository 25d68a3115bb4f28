/*
 * Checks what the Orvo3 information test writes to the log and into the device data block inside
 * it. Orvo3Family supplies the types, names and knobs with which the shared checks run, and the
 * data slots here add Orvo3 rows to the shared tables. The healthy case parses the block back out
 * of the log and compares it with memory that MemoryImage() reads straight from the simulated
 * device.
 */
#include "Orvo3/DeviceDataFileOrvo3.h"
#include "Orvo3/Orvo3TestInfo.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3TestBench.h"
#include "Support/InformationChecks.h"

#include <QtTest>

namespace {

// The Orvo3 for the information rows both handheld families share.
struct Orvo3Family
{
    using Bench = Orvo3TestBench;
    using Open = Orvo3TestOpen;
    using Info = Orvo3TestInfo;
    using DataFile = DeviceDataFileOrvo3;
    static constexpr const char* cSdk = "ORVO3";
    static constexpr const char* cKnobMemorySize = Korvel::Sdk::Orvo3::cKnobReportedMemorySize;
    static constexpr const char* cKnobBytesRead = Korvel::Sdk::Orvo3::cKnobReportedBytesRead;
    // The two spellings are not interchangeable: the one without a space stands in the header of
    // the data block, the one with a space in titles such as "Serial number Orvo 3".
    static constexpr const char* cDataName = "Orvo3";
    static constexpr const char* cTitleName = "Orvo 3";
    static QString Path() { return Orvo3TestBench::Orvo3Path(); }
};
using Checks = QuillonTest::InformationChecks<Orvo3Family>;

// The memory image the simulated Orvo3 at the path holds, read as an inspection reads it.
std::vector<unsigned char> MemoryImage(const QString& path)
{
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        // The device is picked by its path, so the result does not depend on the order of the list
        // or on what else is on the bus.
        if (Orvo3SingleTest::GetOption("DevicePath", devices[i]) != path)
            continue;
        ORVO3_PRI_Information information {};
        // Both private requests carry their own size, which the caller has to fill in before the
        // call.
        information.size = sizeof information;
        ORVO3_Private(devices[i], ORVO3_PrivateInformation, &information);
        // The buffer is sized before its pointer goes into the request, and the request asks for
        // the same number of bytes, so the read cannot run past its end.
        std::vector<unsigned char> image(information.memorySize);
        uint32_t read = 0;
        ORVO3_PRI_MemoryRead request { sizeof(ORVO3_PRI_MemoryRead), information.memorySize,
            image.data(), &read };
        ORVO3_Private(devices[i], ORVO3_PrivateMemoryRead, &request);
        return image;
    }
    // No device at the path yields an empty image.
    return {};
}

} // namespace

class tst_Orvo3TestInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        // Declares the columns, so it comes before the rows. A row holds the option answers to
        // set, the title of the entry and two expected lines, which are the same in the rows added
        // here.
        Checks::EntriesData();

        QTest::newRow("type") << InformationOptions { { "DeviceTypeKey", "Orvo3Pro" } } << "Type"
                              << "Type: Orvo3Pro"
                              << "Type: Orvo3Pro";
        // 3601.26 tells rounding from cutting off: rounded to one decimal it is 3601.3, cut off it
        // would be 3601.2.
        QTest::newRow("LED rounded")
            << InformationOptions { { "10004", "3601.26" } } << "LED usage time"
            << "LED usage time: 3601.3 seconds"
            << "LED usage time: 3601.3 seconds";
        // An empty answer is logged as 0.0 seconds and does not fail the step.
        QTest::newRow("LED empty") << InformationOptions { { "10004", "" } } << "LED usage time"
                                   << "LED usage time: 0.0 seconds"
                                   << "LED usage time: 0.0 seconds";
        QTest::newRow("emission counts")
            << InformationOptions { { "10007", "12" } } << "Emission scan measurement count"
            << "Emission scan measurement count: 12"
            << "Emission scan measurement count: 12";
    }
    void entries() { Checks::Entries(); }

    // Every step reports and passes; the block carries the memory image and is named by the
    // serial number, which also names the log.
    void healthyInstrument()
    {
        Orvo3TestBench bench;
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString log = bench.Harness().DeveloperLog();
        // The title is passed along as the message, so a failure names the entry that is missing.
        for (const char* title : { "Instrument inspection", "Serial number Orvo 3", "Type",
                 "Revision", "Firmware version", "LED usage time",
                 "Reflectance spot measurement count", "Reflectance scan measurement count",
                 "Emission spot measurement count", "Emission scan measurement count",
                 "Factory calibration", "Spectral Module ID", "Supplier", "Recertification date" })
            QVERIFY2(!bench.Entry(log, title).isEmpty(), title);
        QCOMPARE(bench.Entry(log, "Instrument inspection"), "Instrument inspection: Successful");
        QCOMPARE(bench.Entry(log, "Serial number Orvo 3"), "Serial number Orvo 3: 3100217");
        QCOMPARE(bench.Harness().title, "Orvo 3 3100217");
        QVERIFY(log.contains("<DEVICE_DATA_BEGIN Orvo3 3100217>"));
        const auto blocks = DeviceDataFileOrvo3::GetData(log.toUtf8());
        // Checked before first() is used, which needs a list that is not empty.
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().serial, 3100217u);
        // Compares the block byte by byte with a separate read of the same device, so a wrong
        // length fails as well as a wrong byte.
        QVERIFY(blocks.first().eeprom == MemoryImage(bench.Orvo3Path()));
        QCOMPARE(blocks.first().chipId.size(), size_t(8));
    }

    void inspectionFailures_data()
    {
        Checks::InspectionData();
        // Only what was read, not the filler behind it.
        QTest::newRow("fewer bytes read")
            << QString() << Korvel::Sdk::Orvo3::cKnobReportedBytesRead << QVariant(10)
            << "Instrument inspection: Successful" << 10 << true;
        // The counterpart to the row above: 10 bytes still make a successful inspection, while 0
        // bytes fail it with the size message.
        QTest::newRow("nothing read")
            << QString() << Korvel::Sdk::Orvo3::cKnobReportedBytesRead << QVariant(0)
            << "Instrument inspection: Fail (Invalid Eeprom size)" << -1 << false;
    }

    void inspectionFailures() { Checks::Inspection(); }

    void serialNotANumberNamesTheBlockZero() { Checks::SerialNotANumber(); }
    void withoutDeviceTheStepsAreRefused() { Checks::WithoutDevice(); }
};

QTEST_MAIN(tst_Orvo3TestInfo)
#include "tst_Orvo3TestInfo.moc"
