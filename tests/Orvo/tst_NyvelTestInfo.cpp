#include "Orvo/DeviceDataFileOrvo.h"
#include "Orvo/NyvelTestInfo.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoBench.h"
#include "Support/InspectionRows.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

using Options = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Options)

namespace {

// The Orvo for the inspection rows both handheld families share.
struct OrvoFamily
{
    using Bench = OrvoBench;
    using Open = NyvelTestOpen;
    using Info = NyvelTestInfo;
    using DataFile = DeviceDataFileOrvo;
    static constexpr const char* cSdk = "NYVEL";
    static constexpr const char* cKnobMemorySize = Korvel::Sdk::Orvo::cKnobReportedMemorySize;
    static constexpr const char* cKnobBytesRead = Korvel::Sdk::Orvo::cKnobReportedBytesRead;
    static QString Path() { return OrvoBench::OrvoPath(); }
};
using Rows = QuillonTest::InspectionRows<OrvoFamily>;

QString LocalDate(int year, int month, int day)
{
    return QLocale::system().toString(QDate(year, month, day), QLocale::ShortFormat);
}

QDateTime Moment(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime();
}

} // namespace

class tst_NyvelTestInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<Options>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");

        QTest::newRow("Vesk") << Options { { "3012", "129" } } << "Type"
                              << "Type: Vesk"
                              << "Type: Vesk";
        QTest::newRow("M2 only") << Options { { "3012", "130" } } << "Type"
                                 << "Type: Orvo (M2 only)"
                                 << "Type: Orvo (M2 only)";
        QTest::newRow("unknown type") << Options { { "3012", "131" } } << "Type"
                                      << "Type: Unknown"
                                      << "Type: 131";
        QTest::newRow("no type") << Options { { "3012", "" } } << "Type"
                                 << "Type: Unknown"
                                 << "Type: Unknown";
        QTest::newRow("serial") << Options { { "SerialNumber", "abc" } } << "Serial number Orvo"
                                << "Serial number Orvo: abc"
                                << "Serial number Orvo: abc";
        QTest::newRow("lamp rounded") << Options { { "10004", "1234.56" } } << "Lamp burning time"
                                      << "Lamp burning time: 1234.6 seconds"
                                      << "Lamp burning time: 1234.6 seconds";
        QTest::newRow("lamp not a number") << Options { { "10004", "abc" } } << "Lamp burning time"
                                           << "Lamp burning time: 0.0 seconds"
                                           << "Lamp burning time: 0.0 seconds";
        QTest::newRow("factory calibration")
            << Options { { "3007", "20120315" } } << "Factory calibration"
            << "Factory calibration: " + LocalDate(2012, 3, 15)
            << "Factory calibration: 2012-03-15";
        QTest::newRow("factory calibration month 13")
            << Options { { "3007", "20121315" } } << "Factory calibration"
            << "Factory calibration: "
            << "Factory calibration: 20121315";
        QTest::newRow("no CPLD") << Options { { "3008", "" } } << "CPLD version"
                                 << "CPLD version: -"
                                 << "CPLD version: -";
        QTest::newRow("no recertification")
            << Options { { "13002", "0" } } << "Recertification date"
            << "Recertification date: -"
            << "Recertification date: -";
        QTest::newRow("recertification empty")
            << Options { { "13002", "" } } << "Recertification date"
            << "Recertification date: -"
            << "Recertification date: -";
        QTest::newRow("recertified")
            << Options { { "13002", "1600000000" } } << "Recertification date"
            << "Recertification date: "
                + QLocale::system().toString(Moment(1600000000), QLocale::ShortFormat)
            << "Recertification date: " + Moment(1600000000).toString(Qt::ISODate);
        QTest::newRow("no supplier") << Options { { "SupplierName", "" } } << "Supplier"
                                     << "Supplier: ''"
                                     << "Supplier: ''";
        QTest::newRow("counts") << Options { { "10002", "77" } } << "Spot measurement count"
                                << "Spot measurement count: 77"
                                << "Spot measurement count: 77";
    }

    void entries()
    {
        QFETCH(Options, options);
        QFETCH(QString, title);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        OrvoBench bench;
        for (const auto& option : options)
            bench.Control().SetOption(bench.OrvoPath(), option.first, option.second);
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(OrvoBench::Entry(bench.Harness().UserLog(), title), user);
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), title), developer);
    }

    // Every step reports and passes; the block carries the whole memory image and names the
    // instrument; the serial number names the log.
    void healthyInstrument()
    {
        OrvoBench bench;
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString log = bench.Harness().DeveloperLog();
        for (const char* title : { "Instrument inspection", "Serial number Orvo", "Type",
                 "Revision", "Firmware version", "CPLD version", "Dark measurement count",
                 "Lamp burning time", "Spot measurement count", "Scan measurement count",
                 "Factory calibration", "Spectral Module ID", "Supplier", "Recertification date" })
            QVERIFY2(!OrvoBench::Entry(log, title).isEmpty(), title);
        QCOMPARE(
            OrvoBench::Entry(log, "Instrument inspection"), "Instrument inspection: Successful");
        QCOMPARE(OrvoBench::Entry(log, "Serial number Orvo"), "Serial number Orvo: 1000124");
        QCOMPARE(bench.Harness().title, "Orvo 1000124");
        const auto blocks = DeviceDataFileOrvo::GetData(log.toUtf8());
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().serial, 1000124u);
        QCOMPARE(int(blocks.first().eeprom.size()), 8192);
        QCOMPARE(blocks.first().chipId.size(), size_t(8));
        QCOMPARE(blocks.first().tickDuration, 25u);
        QVERIFY(log.contains("<DEVICE_DATA_BEGIN Orvo 1000124>"));
    }

    void inspectionFailures_data()
    {
        Rows::Data();
        QTest::newRow("fewer bytes read: the whole memory still")
            << QString() << Korvel::Sdk::Orvo::cKnobReportedBytesRead << QVariant(10)
            << "Instrument inspection: Successful" << 8192 << true;
    }

    void inspectionFailures() { Rows::Run(); }

    // A text that fills the whole option buffer without its terminating zero is read up to the
    // buffer's end and no further.
    void unterminatedOptionTextEndsAtTheBuffer()
    {
        OrvoBench bench;
        bench.Control().SetKnob(
            bench.OrvoPath(), Korvel::Sdk::Orvo::cKnobUnterminatedOptions, true);
        bench.Control().SetOption(bench.OrvoPath(), "SupplierName", QString(1100, 'k'));
        bench.Control().SetOption(bench.OrvoPath(), "28042", QString(1024, '7'));
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Supplier"),
            "Supplier: '" + QString(1024, 'k') + "'");
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Spectral Module ID"),
            "Spectral Module ID: " + QString(1024, '7'));
    }

    void serialNotANumberNamesTheBlockZero()
    {
        OrvoBench bench;
        bench.Control().SetOption(bench.OrvoPath(), "SerialNumber", "abc");
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QVERIFY(bench.Harness().DeveloperLog().contains("<DEVICE_DATA_BEGIN Orvo 0>"));
        QCOMPARE(bench.Harness().title, "Orvo abc");
    }

    void withoutDeviceTheStepsAreRefused()
    {
        OrvoBench bench;
        auto suite = std::make_shared<OrvoBench::Selected>(&bench, "/no/such/path",
            std::vector<OrvoBench::Factory> { OrvoBench::Make<NyvelTestInfo>() });
        bench.Harness().Start(suite);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QVERIFY(bench.Harness().DeveloperLog().contains(
            "FAILED with 'Device not opened in previous test'"));
    }
};

QTEST_MAIN(tst_NyvelTestInfo)
#include "tst_NyvelTestInfo.moc"
