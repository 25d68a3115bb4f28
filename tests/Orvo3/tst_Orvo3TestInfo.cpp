#include "Orvo3/DeviceDataFileOrvo3.h"
#include "Orvo3/Orvo3TestInfo.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Orvo3TestBench.h"
#include "Support/InspectionRows.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

using Options = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Options)

namespace {

// The Orvo3 for the inspection rows both handheld families share.
struct Orvo3Family
{
    using Bench = Orvo3TestBench;
    using Open = Orvo3TestOpen;
    using Info = Orvo3TestInfo;
    using DataFile = DeviceDataFileOrvo3;
    static constexpr const char* cSdk = "ORVO3";
    static constexpr const char* cKnobMemorySize = Korvel::Sdk::Orvo3::cKnobReportedMemorySize;
    static constexpr const char* cKnobBytesRead = Korvel::Sdk::Orvo3::cKnobReportedBytesRead;
    static QString Path() { return Orvo3TestBench::Orvo3Path(); }
};
using Rows = QuillonTest::InspectionRows<Orvo3Family>;

QDateTime Moment(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime();
}

// The memory image the simulated Orvo3 at the path holds, read as an inspection reads it.
std::vector<unsigned char> MemoryImage(const QString& path)
{
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        if (Orvo3SingleTest::GetOption("DevicePath", devices[i]) != path)
            continue;
        ORVO3_PRI_Information information {};
        information.size = sizeof information;
        ORVO3_Private(devices[i], ORVO3_PrivateInformation, &information);
        std::vector<unsigned char> image(information.memorySize);
        uint32_t read = 0;
        ORVO3_PRI_MemoryRead request { sizeof(ORVO3_PRI_MemoryRead), information.memorySize,
            image.data(), &read };
        ORVO3_Private(devices[i], ORVO3_PrivateMemoryRead, &request);
        return image;
    }
    return {};
}

} // namespace

class tst_Orvo3TestInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<Options>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");

        QTest::newRow("type") << Options { { "DeviceTypeKey", "Orvo3Pro" } } << "Type"
                              << "Type: Orvo3Pro"
                              << "Type: Orvo3Pro";
        QTest::newRow("LED rounded") << Options { { "10004", "3601.26" } } << "LED usage time"
                                     << "LED usage time: 3601.3 seconds"
                                     << "LED usage time: 3601.3 seconds";
        QTest::newRow("LED empty") << Options { { "10004", "" } } << "LED usage time"
                                   << "LED usage time: 0.0 seconds"
                                   << "LED usage time: 0.0 seconds";
        QTest::newRow("factory calibration")
            << Options { { "3007", "20190315" } } << "Factory calibration"
            << "Factory calibration: "
                + QLocale::system().toString(QDate(2019, 3, 15), QLocale::ShortFormat)
            << "Factory calibration: 2019-03-15";
        QTest::newRow("factory calibration 0")
            << Options { { "3007", "0" } } << "Factory calibration"
            << "Factory calibration: "
            << "Factory calibration: 0";
        QTest::newRow("no recertification")
            << Options { { "13002", "0" } } << "Recertification date"
            << "Recertification date: -"
            << "Recertification date: -";
        QTest::newRow("recertification empty")
            << Options { { "13002", "" } } << "Recertification date"
            << "Recertification date: -"
            << "Recertification date: -";
        QTest::newRow("recertified")
            << Options { { "13002", "1700000000" } } << "Recertification date"
            << "Recertification date: "
                + QLocale::system().toString(Moment(1700000000), QLocale::ShortFormat)
            << "Recertification date: " + Moment(1700000000).toString(Qt::ISODate);
        QTest::newRow("supplier") << Options { { "SupplierName", "" } } << "Supplier"
                                  << "Supplier: ''"
                                  << "Supplier: ''";
        QTest::newRow("emission counts")
            << Options { { "10007", "12" } } << "Emission scan measurement count"
            << "Emission scan measurement count: 12"
            << "Emission scan measurement count: 12";
    }

    void entries()
    {
        QFETCH(Options, options);
        QFETCH(QString, title);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        Orvo3TestBench bench;
        for (const auto& option : options)
            bench.Control().SetOption(bench.Orvo3Path(), option.first, option.second);
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), title), user);
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), title), developer);
    }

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
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().serial, 3100217u);
        QVERIFY(blocks.first().eeprom == MemoryImage(bench.Orvo3Path()));
        QCOMPARE(blocks.first().chipId.size(), size_t(8));
    }

    void inspectionFailures_data()
    {
        Rows::Data();
        // Only what was read, not the filler behind it.
        QTest::newRow("fewer bytes read")
            << QString() << Korvel::Sdk::Orvo3::cKnobReportedBytesRead << QVariant(10)
            << "Instrument inspection: Successful" << 10 << true;
        QTest::newRow("nothing read")
            << QString() << Korvel::Sdk::Orvo3::cKnobReportedBytesRead << QVariant(0)
            << "Instrument inspection: Fail (Invalid Eeprom size)" << -1 << false;
    }

    void inspectionFailures() { Rows::Run(); }

    void serialNotANumberNamesTheBlockZero()
    {
        Orvo3TestBench bench;
        bench.Control().SetOption(bench.Orvo3Path(), "SerialNumber", "abc");
        bench.Start(
            { Orvo3TestBench::Make<Orvo3TestOpen>(), Orvo3TestBench::Make<Orvo3TestInfo>() });
        QVERIFY(bench.WaitFinished());
        QVERIFY(bench.Harness().DeveloperLog().contains("<DEVICE_DATA_BEGIN Orvo3 0>"));
        QCOMPARE(bench.Harness().title, "Orvo 3 abc");
    }

    void withoutDeviceTheStepsAreRefused()
    {
        Orvo3TestBench bench;
        bench.Start({ Orvo3TestBench::Make<Orvo3TestInfo>() }, "/no/such/path");
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QVERIFY(bench.Harness().DeveloperLog().contains(
            "FAILED with 'Device not opened in previous test'"));
    }
};

QTEST_MAIN(tst_Orvo3TestInfo)
#include "tst_Orvo3TestInfo.moc"
