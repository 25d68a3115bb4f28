/*
 * Checks what the Orvo's information test writes to the logs, and the memory block it embeds
 * there. Rows shared by both handheld families come from InformationChecks, which is told about
 * the Orvo through OrvoFamily; the rows added here cover its own types and options. A row sets
 * options or a knob on the simulated instrument, runs the open test and then the information test,
 * and compares the entry found under a title. The block is checked by reading it back from the log
 * with DeviceDataFileOrvo.
 */
#include "Orvo/DeviceDataFileOrvo.h"
#include "Orvo/NyvelTestInfo.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoBench.h"
#include "Support/InformationChecks.h"

#include <QtTest>

namespace {

// The Orvo for the information rows both handheld families share.
struct OrvoFamily
{
    using Bench = OrvoBench;
    using Open = NyvelTestOpen;
    using Info = NyvelTestInfo;
    using DataFile = DeviceDataFileOrvo;
    // InformationChecks takes the family as a template argument and never gets an object of it, so
    // everything here is static or a type.
    static constexpr const char* cSdk = "NYVEL";
    static constexpr const char* cKnobMemorySize = Korvel::Sdk::Orvo::cKnobReportedMemorySize;
    static constexpr const char* cKnobBytesRead = Korvel::Sdk::Orvo::cKnobReportedBytesRead;
    static constexpr const char* cDataName = "Orvo";
    static constexpr const char* cTitleName = "Orvo";
    static QString Path() { return OrvoBench::OrvoPath(); }
};
using Checks = QuillonTest::InformationChecks<OrvoFamily>;

} // namespace

class tst_NyvelTestInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        // Has to come first: it declares the columns that the rows below fill.
        Checks::EntriesData();

        QTest::newRow("Vesk") << InformationOptions { { "3012", "129" } } << "Type"
                              << "Type: Vesk"
                              << "Type: Vesk";
        QTest::newRow("M2 only") << InformationOptions { { "3012", "130" } } << "Type"
                                 << "Type: Orvo (M2 only)"
                                 << "Type: Orvo (M2 only)";
        // A number without a name differs between the two expected texts: one says Unknown, the
        // other keeps the raw 131 so that the value is not lost.
        QTest::newRow("unknown type") << InformationOptions { { "3012", "131" } } << "Type"
                                      << "Type: Unknown"
                                      << "Type: 131";
        // With an empty option there is no number to show, so both texts say Unknown.
        QTest::newRow("no type") << InformationOptions { { "3012", "" } } << "Type"
                                 << "Type: Unknown"
                                 << "Type: Unknown";
        QTest::newRow("serial") << InformationOptions { { "SerialNumber", "abc" } }
                                << "Serial number Orvo"
                                << "Serial number Orvo: abc"
                                << "Serial number Orvo: abc";
        // Shown with one decimal, rounded and not cut off: 1234.56 becomes 1234.6.
        QTest::newRow("lamp rounded")
            << InformationOptions { { "10004", "1234.56" } } << "Lamp burning time"
            << "Lamp burning time: 1234.6 seconds"
            << "Lamp burning time: 1234.6 seconds";
        // Text that is no number counts as 0 and is still reported as a normal entry.
        QTest::newRow("lamp not a number")
            << InformationOptions { { "10004", "abc" } } << "Lamp burning time"
            << "Lamp burning time: 0.0 seconds"
            << "Lamp burning time: 0.0 seconds";
        // An empty version is shown as a dash, so the entry never ends after its colon.
        QTest::newRow("no CPLD") << InformationOptions { { "3008", "" } } << "CPLD version"
                                 << "CPLD version: -"
                                 << "CPLD version: -";
        QTest::newRow("counts") << InformationOptions { { "10002", "77" } }
                                << "Spot measurement count"
                                << "Spot measurement count: 77"
                                << "Spot measurement count: 77";
    }
    void entries() { Checks::Entries(); }

    // Every step reports and passes; the block carries the whole memory image and names the
    // instrument; the serial number names the log.
    void healthyInstrument()
    {
        OrvoBench bench;
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        const QString log = bench.Harness().DeveloperLog();
        // Just the presence of each entry is checked here, and the title doubles as the failure
        // message. The exact texts are the business of entries().
        for (const char* title : { "Instrument inspection", "Serial number Orvo", "Type",
                 "Revision", "Firmware version", "CPLD version", "Dark measurement count",
                 "Lamp burning time", "Spot measurement count", "Scan measurement count",
                 "Factory calibration", "Spectral Module ID", "Supplier", "Recertification date" })
            QVERIFY2(!OrvoBench::Entry(log, title).isEmpty(), title);
        QCOMPARE(
            OrvoBench::Entry(log, "Instrument inspection"), "Instrument inspection: Successful");
        QCOMPARE(OrvoBench::Entry(log, "Serial number Orvo"), "Serial number Orvo: 1000124");
        QCOMPARE(bench.Harness().title, "Orvo 1000124");
        // The log is parsed by the same class that reads data files, so writing and reading the
        // block are checked against each other.
        const auto blocks = DeviceDataFileOrvo::GetData(log.toUtf8());
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().serial, 1000124u);
        // The size is cast because QCOMPARE needs the same type on both sides. 8192 is the whole
        // memory, not a part of it.
        QCOMPARE(int(blocks.first().eeprom.size()), 8192);
        QCOMPARE(blocks.first().chipId.size(), size_t(8));
        QCOMPARE(blocks.first().tickDuration, 25u);
        QVERIFY(log.contains("<DEVICE_DATA_BEGIN Orvo 1000124>"));
    }

    void inspectionFailures_data()
    {
        Checks::InspectionData();
        // The instrument claims to have read 10 bytes, yet the block must hold all 8192 and the
        // step must pass: the reported count does not set the block's length.
        QTest::newRow("fewer bytes read: the whole memory still")
            << QString() << Korvel::Sdk::Orvo::cKnobReportedBytesRead << QVariant(10)
            << "Instrument inspection: Successful" << 8192 << true;
    }

    void inspectionFailures() { Checks::Inspection(); }

    void serialNotANumberNamesTheBlockZero() { Checks::SerialNotANumber(); }
    void withoutDeviceTheStepsAreRefused() { Checks::WithoutDevice(); }

    // A text that fills the whole option buffer without its terminating zero is read up to the
    // buffer's end and no further.
    void unterminatedOptionTextEndsAtTheBuffer()
    {
        OrvoBench bench;
        bench.Control().SetKnob(
            bench.OrvoPath(), Korvel::Sdk::Orvo::cKnobUnterminatedOptions, true);
        // 1100 characters are more than the buffer holds, so 1024 of them are expected back.
        bench.Control().SetOption(bench.OrvoPath(), "SupplierName", QString(1100, 'k'));
        // Exactly 1024 characters fill the buffer and leave no room for a zero, the smallest
        // length at which the end must come from the buffer's size.
        bench.Control().SetOption(bench.OrvoPath(), "28042", QString(1024, '7'));
        bench.Start({ OrvoBench::Make<NyvelTestOpen>(), OrvoBench::Make<NyvelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        // The supplier is printed in quotes, so the closing quote right after the last k shows
        // that nothing beyond the buffer was taken in.
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Supplier"),
            "Supplier: '" + QString(1024, 'k') + "'");
        QCOMPARE(OrvoBench::Entry(bench.Harness().DeveloperLog(), "Spectral Module ID"),
            "Spectral Module ID: " + QString(1024, '7'));
    }
};

QTEST_MAIN(tst_NyvelTestInfo)
#include "tst_NyvelTestInfo.moc"
