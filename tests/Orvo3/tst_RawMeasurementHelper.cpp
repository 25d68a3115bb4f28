/*
 * Checks how raw measurements are requested, cut into records and turned into volts, degrees,
 * sensor values and light levels. The decoding and the figures are tested without a device, on
 * buffers whose contents make each expected number easy to derive. The request and failure tests
 * open a simulated instrument and go through measure(), then look at the recorded call or at what
 * is left of the records. Thirty measurements are asked for and the last ten are kept, which
 * explains the offsets used throughout.
 */
#include "Orvo3/Orvo3SingleTest.h"
#include "Orvo3/RawMeasurementHelper.h"
#include "Orvo3TestBench.h"
#include "Sdk/Orvo3/Orvo3RawKnobs.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>

using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::Orvo3::cKnobReportedRawCount;
using Korvel::Sdk::Orvo3::cRawRequestCall;
using Raw = std::vector<std::int32_t>;
using Pixels = std::map<int, int>;

namespace {

// Goes through the SDK's device list for the one whose path is the bench's instrument and opens
// it. Gives null if it is not listed, so a bench has to exist before this is called.
ORVO3_Device_* OpenedOrvo3()
{
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        if (Orvo3SingleTest::GetOption("DevicePath", devices[i]) == Orvo3TestBench::Orvo3Path()) {
            ORVO3_OpenDevice(devices[i]);
            return devices[i];
        }
    }
    return nullptr;
}

// Thirty measurements of the mode in which every value is its index in the buffer.
Raw Indexed(int mode)
{
    // Mode 16 delivers 142 values per measurement, 4260 in all; the other modes deliver two halves
    // of 142, 8520 in all.
    Raw raw(30 * (mode == 16 ? 142 : 284));
    std::iota(raw.begin(), raw.end(), 0);
    return raw;
}

// Records of the given halves: dark values, then pixels with value at index.
RawMeasurementHelper WithRecords(
    ORVO3_Device_*& none, const std::vector<int>& dark, const Pixels& pixels)
{
    Raw raw(30 * 142, 0);
    // Only measurements 20 to 29 are filled, because Decode drops the first twenty. In each, the
    // six dark values come first, hence the 6 added to a pixel's index.
    for (int m = 20; m < 30; ++m) {
        std::copy(dark.cbegin(), dark.cend(), raw.begin() + m * 142);
        for (const auto& [index, value] : pixels)
            raw[std::size_t(m * 142 + 6 + index)] = value;
    }
    RawMeasurementHelper helper(none);
    helper.Decode(raw, 16);
    return helper;
}

QString LastRequest()
{
    // Searched from the end, since other calls may have been recorded after the request.
    const QStringList calls = Orvo3TestBench::Control().Calls(Orvo3TestBench::Orvo3Path());
    for (int i = calls.size() - 1; i >= 0; --i) {
        if (calls[i].startsWith(QLatin1String(cRawRequestCall)))
            return calls[i];
    }
    return QString();
}

} // namespace

// Raw measurements of an Orvo3: the request, the decoding, the conversions and the figures.
class tst_RawMeasurementHelper : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<double>("volts");
        QTest::addColumn<double>("celsius");
        // Volts rise evenly with the raw value, by about 0.0000255 a count: 16384 counts add
        // 0.41834 to 2.17537. Degrees fall as the raw value rises, and both ends of the range, 0
        // and 65535, give absolute zero instead of a number out of the formula.
        QTest::newRow("0") << 0 << 2.17537 << -273.15;
        QTest::newRow("16384") << 16384 << 2.59371 << 55.8803;
        QTest::newRow("32768") << 32768 << 3.01206 << 24.9992;
        QTest::newRow("65535") << 65535 << 3.84873 << -273.15;
        QTest::newRow("negative") << -5 << 2.17524 << qQNaN();
    }
    void conversions()
    {
        QFETCH(int, raw);
        // The tolerance is half a unit of the last decimal written in the table, and the same
        // holds for degrees below.
        QFETCH(double, volts);
        QFETCH(double, celsius);
        QVERIFY(std::abs(RawMeasurementHelper::rawToVolt(raw) - volts) < 5e-6);
        const double degrees = RawMeasurementHelper::rawToCelcius(raw);
        // NaN needs its own branch, because a comparison with it is false even when NaN is the
        // right answer.
        if (std::isnan(celsius))
            QVERIFY(std::isnan(degrees));
        else
            QVERIFY(std::abs(degrees - celsius) < 5e-5);
    }

    void decoding_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("stride");
        // Twenty measurements are skipped: 20 * 142 = 2840. With full records the second half is
        // used, so the first value is at 20 * 284 + 142 = 5822.
        QTest::newRow("half records") << 16 << 2840 << 142;
        QTest::newRow("second halves") << 1 << 5822 << 284;
        QTest::newRow("sensors") << 255 << 5822 << 284;
    }
    void decoding()
    {
        QFETCH(int, mode);
        QFETCH(int, first);
        QFETCH(int, stride);
        ORVO3_Device_* none = nullptr;
        RawMeasurementHelper helper(none);
        helper.Decode(Indexed(mode), mode);
        QCOMPARE(helper.Records().size(), std::size_t(10));
        for (int i = 0; i < 10; ++i) {
            const RawData& record = helper.Records()[std::size_t(i)];
            // Each value in the buffer equals its index, so a decoded value tells where it was
            // read. The second record in mode 1 starts at 5822 + 284 = 6106, and its first pixel
            // is 6112. The 142 places are 6 dark values, 128 pixels, voltage, temperature and 6
            // sensors.
            const int base = first + i * stride;
            QCOMPARE(record.dark,
                std::vector<int>({ base, base + 1, base + 2, base + 3, base + 4, base + 5 }));
            QCOMPARE(record.pixels.size(), std::size_t(128));
            QCOMPARE(record.pixels.front(), base + 6);
            QCOMPARE(record.pixels.back(), base + 133);
            QCOMPARE(record.voltage, RawMeasurementHelper::rawToVolt(base + 134));
            QCOMPARE(record.temperature, RawMeasurementHelper::rawToCelcius(base + 135));
            QCOMPARE(record.sensors.front(), base + 136);
            QCOMPARE(record.sensors.back(), base + 141);
        }
    }

    void darkLevel_data()
    {
        QTest::addColumn<std::vector<int>>("dark");
        QTest::addColumn<int>("level");
        // Each dark value is divided by six on its own and truncated before adding, so six fives
        // give 0 and not 5. In the last row, 5 * 100 + 101 makes 601.
        QTest::newRow("each fives truncate") << std::vector<int> { 5, 5, 5, 5, 5, 5 } << 0;
        QTest::newRow("toward zero") << std::vector<int> { -7, 0, 0, 0, 0, 0 } << -1;
        QTest::newRow("sixths") << std::vector<int> { 600, 600, 600, 600, 600, 606 } << 601;
    }
    void darkLevel()
    {
        QFETCH(std::vector<int>, dark);
        QFETCH(int, level);
        RawData record;
        record.dark = dark;
        QCOMPARE(RawMeasurementHelper::DarkLevel(record), level);
    }

    void levelMax_data()
    {
        QTest::addColumn<Pixels>("pixels");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<double>("level");
        // Windows count pixels from 1 and include both ends: 40 to 60 covers indexes 39 to 59. The
        // level is the pixel less the dark level, 2600 - 600 = 2000.
        QTest::newRow("first pixel of the window") << Pixels { { 39, 2600 } } << 40 << 60 << 2000.0;
        QTest::newRow("last pixel of the window") << Pixels { { 59, 2601 } } << 40 << 60 << 2001.0;
        QTest::newRow("just before the window") << Pixels { { 38, 9000 } } << 40 << 60 << 0.0;
        QTest::newRow("just after the window") << Pixels { { 60, 9000 } } << 40 << 60 << 0.0;
        QTest::newRow("whole spectrum")
            << Pixels { { 0, 1000 }, { 127, 2599 } } << 1 << 128 << 1999.0;
        // A window that runs past the last pixel is cut off at pixel 128, leaving 700 - 600 = 100.
        QTest::newRow("window beyond the pixels") << Pixels { { 127, 700 } } << 120 << 400 << 100.0;
    }
    void levelMax()
    {
        QFETCH(Pixels, pixels);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(double, level);
        ORVO3_Device_* none = nullptr;
        // Pixels left at 0 lie below the dark level and count as no light.
        const RawMeasurementHelper helper = WithRecords(none, std::vector<int>(6, 600), pixels);
        QCOMPARE(helper.levelMax(first, last), level);
    }

    // A pixel at the top of the range over a negative dark level is still the brightest.
    void levelMaxOverNegativeDark()
    {
        ORVO3_Device_* none = nullptr;
        const int top = std::numeric_limits<std::int32_t>::max();
        const RawMeasurementHelper helper
            = WithRecords(none, std::vector<int>(6, -600), Pixels { { 5, top } });
        // The difference, 2147484247, does not fit in 32 bits, so it must not be computed in int.
        QCOMPARE(helper.levelMax(1, 128), double(top) + 600.0);
    }

    void means()
    {
        ORVO3_Device_* none = nullptr;
        Raw raw(30 * 284, 0);
        for (int m = 20; m < 30; ++m) {
            // The first half of each record stays zero; reading it by mistake would pull every
            // mean down.
            std::int32_t* half = raw.data() + m * 284 + 142;
            std::fill(half, half + 6, 60); // dark 60
            std::fill(half + 6, half + 134, 100 + m); // pixels 120 .. 129
            half[134] = 32768;
            half[135] = m < 25 ? 16384 : 32768;
            for (int s = 0; s < 6; ++s)
                half[136 + s] = 1000 * (s + 1) + m;
        }
        RawMeasurementHelper helper(none);
        helper.Decode(raw, 1);
        QVERIFY(std::abs(helper.voltage() - 3.01206) < 5e-6);
        // The mean is taken over converted temperatures, five records at each value, and not over
        // raw values.
        QVERIFY(std::abs(helper.temperature() - (55.8803 + 24.9992) / 2) < 5e-5);
        const std::vector<double> sensors = helper.sensorValues();
        QCOMPARE(sensors.size(), std::size_t(6));
        // The record numbers 20 to 29 average 24.5, which is added to 1000 for the first sensor
        // and to 6000 for the last.
        QCOMPARE(sensors.front(), 1024.5);
        QCOMPARE(sensors.back(), 6024.5);
        QCOMPARE(helper.levelAverage(), 124.5 - 60.0);
        // The maximum is averaged over the records too: the brightest record alone would give 129
        // - 60 = 69 instead of 64.5.
        QCOMPARE(helper.levelMax(1, 128), 124.5 - 60.0);
    }

    void withoutRecords()
    {
        ORVO3_Device_* none = nullptr;
        RawMeasurementHelper helper(none);
        // With no records there is nothing to divide by, so the figures fall back to fixed values,
        // absolute zero for the temperature.
        QCOMPARE(helper.levelMax(1, 128), 0.0);
        QCOMPARE(helper.levelAverage(), 0.0);
        QCOMPARE(helper.voltage(), 0.0);
        QCOMPARE(helper.temperature(), -273.15);
        QVERIFY(helper.sensorValues().empty());
    }

    void request_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("request");
        // The buffer is sized for full records in each mode, 30 * 284 = 8520, although mode 16
        // fills only half of it. It must be zeroed before the call.
        const QString tail = QStringLiteral(", count=30, rawLength=8520, raw=zeroed, auxOut=0, "
                                            "positionLength=0, positions=null, "
                                            "positionCount=null, gaps=zero)");
        QTest::newRow("white") << 1
                               << "ORVO3_RawRequest(integrationTime=0.05, flag1=0, mode=1, "
                                  "flag2=0, flag3=0"
                + tail;
        QTest::newRow("wavelength reference")
            << 16
            << "ORVO3_RawRequest(integrationTime=0.1, flag1=0, mode=16, flag2=0, flag3=1" + tail;
        // The sensors integrate as long as the instrument's option 29132 says.
        QTest::newRow("sensors")
            << 255
            << "ORVO3_RawRequest(integrationTime=0.03, flag1=0, mode=255, flag2=0, flag3=0" + tail;
    }
    void request()
    {
        QFETCH(int, mode);
        QFETCH(QString, request);
        Orvo3TestBench bench;
        ORVO3_Device_* device = OpenedOrvo3();
        RawMeasurementHelper helper(device);
        QCOMPARE(helper.measure(mode), ORVO3_Success);
        QCOMPARE(LastRequest(), request);
        QCOMPARE(helper.Records().size(), std::size_t(10));
        QVERIFY(helper.temperature() > 15.0 && helper.temperature() < 35.0);
        QVERIFY(helper.voltage() > 3.0 && helper.voltage() < 3.6);
    }

    void failed_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<std::uint32_t>("code");
        QTest::newRow("refused") << QString() << std::uint32_t(52);
        // The kept measurements would be the zeros of the buffer: no volts, degrees or levels.
        QTest::newRow("fewer measurements than asked for")
            << QString(cKnobReportedRawCount) << RawMeasurementHelper::TooFewMeasurements;
    }
    void failed()
    {
        QFETCH(QString, knob);
        QFETCH(std::uint32_t, code);
        Orvo3TestBench bench;
        ORVO3_Device_* device = OpenedOrvo3();
        RawMeasurementHelper helper(device);
        // A good measurement comes first, so that there are records which the failing one has to
        // clear. The fault may only be set after it.
        QCOMPARE(helper.measure(1), ORVO3_Success);
        if (knob.isEmpty())
            bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), "ORVO3_Private:3", code);
        else
            bench.Control().SetKnob(Orvo3TestBench::Orvo3Path(), knob, 29);
        // 29 measurements are one short of the 30 asked for, and the helper reports this with a
        // code of its own.
        QCOMPARE(helper.measure(1), code);
        QVERIFY(helper.Records().empty());
        QCOMPARE(helper.temperature(), -273.15);
        QCOMPARE(helper.voltage(), 0.0);
    }
};

QTEST_MAIN(tst_RawMeasurementHelper)
#include "tst_RawMeasurementHelper.moc"
