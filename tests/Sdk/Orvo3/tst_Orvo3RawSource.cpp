/*
 * Checks the simulated Orvo3's raw readings through the same request record that a program fills
 * in. Each test sets knobs on a shared BenchControl, builds an Orvo3RawSource on the same device
 * path, and sends it a Request, or asks it for a single half directly. The source writes its
 * readings and counts through the record's pointers into the Request's own buffers, where the test
 * compares them with exact numbers. The knobs from init() keep those numbers predictable, so a
 * test that needs noise or another dark offset sets it anew.
 */
#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Orvo3/Orvo3RawKnobs.h"
#include "Sdk/Orvo3/Orvo3RawSource.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using Korvel::Sdk::Bench::BenchControl;
using namespace Korvel::Sdk::Orvo3;

namespace {

const QString cPath = QStringLiteral("/sys/devices/orvo3");

// A request as the program sends it, with its buffers.
struct Request
{
    // The buffer holds exactly what the request needs: 30 measurements take 30 * 284 = 8520
    // values, or 30 * 142 = 4260 when each is a single half. It starts zeroed, and capacities()
    // and fewerMeasurements() rely on that to see which values were left unwritten.
    explicit Request(std::uint32_t mode, std::uint32_t measurements, bool half = false)
        : count(measurements)
        , raw(measurements * (half ? ORVO3_RawHalfValues : ORVO3_RawMeasurementValues), 0)
    {
        record.size = sizeof(ORVO3_PRI_RawMeasure);
        record.integrationTime = 0.05f;
        record.mode = mode;
        record.flag3 = half ? 1 : 0;
        record.count = &count;
        record.rawLength = std::uint32_t(raw.size());
        record.raw = raw.data();
        record.auxOut = &aux;
    }
    // The ruler scan's request.
    explicit Request(std::uint32_t positionLength)
        : count(10)
        , positions(positionLength, 0.0f)
    {
        record.size = sizeof(ORVO3_PRI_RawMeasure);
        record.flag1 = 1;
        record.mode = 1;
        record.flag2 = 1;
        record.count = &count;
        record.positionLength = positionLength;
        record.positions = positions.data();
        record.positionCount = &positionCount;
    }

    // The record points at the members below, so a copied Request would still point at the
    // original's counts and buffers. Growing a vector can move its data, after which the pointer
    // must be set again, as rulerScan() does. The braces zero whatever a constructor leaves unset,
    // which requestRecorded() then sees as null pointers and zero lengths.
    ORVO3_PRI_RawMeasure record {};
    std::uint32_t count = 0;
    std::uint32_t aux = 0;
    std::uint32_t positionCount = 0;
    std::vector<std::int32_t> raw;
    std::vector<float> positions;
};

} // namespace

// The simulated Orvo3's raw measurements and ruler scans, as the program's requests see them.
class tst_Orvo3RawSource : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The control outlives the single test, and Qt Test runs init() before each data row too,
        // so knobs and scripted measurements from one row must not reach the next.
        control.Reset();
        // Exact readings: no noise, a dark level whose sixths are whole.
        control.SetKnob(cPath, cKnobNoiseSpread, 0.0);
        control.SetKnob(cPath, cKnobDarkLevel, 600);
        // An unlit pixel then reads 600 + 10 = 610, while the value at the start of a half reads
        // the bare 600.
        control.SetKnob(cPath, cKnobDarkOffset, 10.0);
    }

    void ledPeaks_data()
    {
        // The mode selects the LED and also ends the name of its level knob, so mode 16 is set
        // through LedLevel16. The centre counts pixels from 1.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("centre");
        QTest::addColumn<bool>("half");
        QTest::newRow("white") << 1 << 50 << false;
        QTest::newRow("cyan") << 2 << 95 << false;
        QTest::newRow("blue") << 4 << 114 << false;
        QTest::newRow("uv") << 8 << 119 << false;
        QTest::newRow("wavelength reference") << 16 << 64 << true;
    }
    void ledPeaks()
    {
        QFETCH(int, mode);
        QFETCH(int, centre);
        QFETCH(bool, half);
        control.SetKnob(cPath, QStringLiteral("LedLevel%1").arg(mode), 2000.0);
        Orvo3RawSource source("1000200", cPath, control);
        Request request(std::uint32_t(mode), 30, half);
        QString error;
        QCOMPARE(source.Measure(request.record, error), ORVO3_Success);
        QCOMPARE(request.count, 30u);
        const int stride = half ? ORVO3_RawHalfValues : ORVO3_RawMeasurementValues;
        // A whole measurement is a dark half followed by a lit one, so its lit values start 142
        // values in; a half request holds just the lit half.
        const int lit = half ? 0 : ORVO3_RawHalfValues;
        // The step of 29 visits only the first and the last of the 30 measurements, which is
        // enough to catch a wrong stride. For a whole request the last lit half starts at 29 * 284
        // + 142 = 8378.
        for (int m = 0; m < 30; m += 29) {
            const std::int32_t* values = request.raw.data() + m * stride + lit;
            QCOMPARE(values[0], 600);
            // The search covers the pixels alone: the dark pixels lie before them, and the supply
            // and sensor readings behind them could be larger than the peak.
            const auto peak
                = std::max_element(values + ORVO3_RawDarkPixels, values + ORVO3_RawSupplyIndex);
            QCOMPARE(int(peak - values - ORVO3_RawDarkPixels + 1), centre);
            // The lit peak is the dark level plus the LED level, 600 + 2000, without the dark
            // offset of 10 that shows in the unlit half.
            QCOMPARE(*peak, 2600);
            if (!half) // the first half is read with the LED off
                QCOMPARE(
                    request.raw[std::size_t(m * stride + ORVO3_RawDarkPixels + centre - 1)], 610);
        }
    }

    void sensorReadings()
    {
        control.SetKnob(cPath, cKnobSupplyReading, 44000);
        control.SetKnob(cPath, cKnobThermistorReading, -5);
        // The knob's number counts from 1, so SensorReading6 appears at the sensor index + 5.
        control.SetKnob(cPath, QStringLiteral("SensorReading6"), 429);
        Orvo3RawSource source("1000200", cPath, control);
        const QVector<std::int32_t> half = source.Half(255, true);
        QCOMPARE(half.size(), int(ORVO3_RawHalfValues));
        QCOMPARE(half[ORVO3_RawSupplyIndex], 44000);
        QCOMPARE(half[ORVO3_RawThermistorIndex], -5);
        QCOMPARE(half[ORVO3_RawSensorIndex + 5], 429);
        // The five sensors without a knob keep their own readings, all well above 429, so a value
        // written to the wrong place would show.
        for (int s = 0; s < 5; ++s)
            QVERIFY(half[ORVO3_RawSensorIndex + s] > 1000);
    }

    void darkNoise()
    {
        // Ten dark readouts: each pixel scatters by the chosen spread around the chosen offset.
        control.SetKnob(cPath, cKnobNoiseSpread, 6.0);
        control.SetKnob(cPath, cKnobDarkOffset, 40.0);
        Orvo3RawSource source("1000200", cPath, control);
        std::vector<QVector<std::int32_t>> halves;
        for (int i = 0; i < 40; ++i)
            halves.push_back(source.Half(0, true));
        // Both sums gather one figure per pixel and are divided by the number of pixels at the
        // end.
        double offset = 0.0;
        double spread = 0.0;
        for (int p = ORVO3_RawDarkPixels; p < ORVO3_RawSupplyIndex; ++p) {
            double sum = 0.0;
            for (const auto& half : halves)
                sum += half[p];
            // The scatter is taken around each pixel's own mean, so fixed differences between
            // pixels do not count as noise.
            const double mean = sum / halves.size();
            double squares = 0.0;
            for (const auto& half : halves)
                squares += (half[p] - mean) * (half[p] - mean);
            offset += mean - 600.0;
            spread += std::sqrt(squares / (halves.size() - 1));
        }
        // With 40 readouts, a single pixel's mean still strays by about 6 / sqrt(40) = 0.95.
        // Averaging over the pixels brings that far below the tolerance, so random noise should
        // not fail the test.
        QVERIFY(std::abs(offset / ORVO3_RawPixels - 40.0) < 1.0);
        QVERIFY(std::abs(spread / ORVO3_RawPixels - 6.0) < 0.6);
    }

    void capacities_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<bool>("half");
        QTest::newRow("whole, one value short") << 1 << false;
        QTest::newRow("half, one value short") << 1 << true;
        // Taking 30 * 142 from 8520 leaves 4260 values, which would do for a half request but not
        // for a whole one.
        QTest::newRow("whole in half values") << 30 * 142 << false;
    }
    void capacities()
    {
        QFETCH(int, missing);
        QFETCH(bool, half);
        Orvo3RawSource source("1000200", cPath, control);
        Request request(1, 30, half);
        // Only the stated length shrinks. The vector keeps its full size, so a write beyond the
        // stated length would still land in memory the test can inspect.
        request.record.rawLength -= std::uint32_t(missing);
        QString error;
        QCOMPARE(source.Measure(request.record, error), ORVO3_BadBuffer);
        QVERIFY(!error.isEmpty());
        // A refused request must leave the buffer untouched, not partly filled up to the stated
        // length.
        QVERIFY(
            std::all_of(request.raw.cbegin(), request.raw.cend(), [](int v) { return v == 0; }));
    }

    void fewerMeasurements()
    {
        control.SetKnob(cPath, cKnobReportedRawCount, 12);
        Orvo3RawSource source("1000200", cPath, control);
        Request request(1, 30);
        QString error;
        QCOMPARE(source.Measure(request.record, error), ORVO3_Success);
        // The count goes in as 30 and comes back as the number of measurements delivered.
        QCOMPARE(request.count, 12u);
        // Index 11 * 284 = 3124 starts the twelfth and last measurement delivered; everything from
        // 12 * 284 = 3408 on must still be zero.
        QCOMPARE(request.raw[11 * 284], 600);
        QVERIFY(std::all_of(
            request.raw.cbegin() + 12 * 284, request.raw.cend(), [](int v) { return v == 0; }));
    }

    void scripted()
    {
        // One scripted measurement of three values, for a request that asks for two measurements.
        control.SetNextMeasurements(cPath, "Raw", { { 1.0f, 2.0f, 3.0f } });
        Orvo3RawSource source("1000200", cPath, control);
        Request request(0, 2);
        QString error;
        QCOMPARE(source.Measure(request.record, error), ORVO3_Success);
        QCOMPARE(request.raw[0], 1);
        QCOMPARE(request.raw[2], 3);
        // The script is shorter than a measurement, so the values from 3 to 283 stay zero instead
        // of being simulated.
        QCOMPARE(request.raw[3], 0);
        QCOMPARE(request.raw[283], 0);
        QCOMPARE(request.raw[284], 600); // the simulation takes over again
    }

    void requestRecorded()
    {
        Orvo3RawSource source("1000200", cPath, control);
        Request request(16, 30, true);
        request.record.integrationTime = 0.1f;
        QString error;
        source.Measure(request.record, error);
        Request scan(12000);
        scan.record.integrationTime = 0.03f;
        source.Measure(scan.record, error);
        // The log shows the request as it was sent: the raw buffer is still zeroed, and 4260 is 30
        // * 142. A pointer to a count is logged by the value behind it, a missing one as null.
        QCOMPARE(control.Calls(cPath),
            QStringList({ "ORVO3_RawRequest(integrationTime=0.1, flag1=0, mode=16, flag2=0, "
                          "flag3=1, count=30, rawLength=4260, raw=zeroed, auxOut=0, "
                          "positionLength=0, positions=null, positionCount=null, gaps=zero)",
                "ORVO3_RawRequest(integrationTime=0.03, flag1=1, mode=1, flag2=1, flag3=0, "
                "count=10, rawLength=0, raw=null, auxOut=null, positionLength=12000, "
                "positions=set, positionCount=0, gaps=zero)" }));
    }

    void rulerScan_data()
    {
        // Qt Test requires each value to have exactly its column's type, hence the casts and the u
        // suffixes in the rows.
        QTest::addColumn<bool>("hands");
        QTest::addColumn<QVector<float>>("scripted");
        QTest::addColumn<QVariant>("reported");
        QTest::addColumn<std::uint32_t>("capacity");
        QTest::addColumn<std::uint32_t>("result");
        QTest::addColumn<std::uint32_t>("count");
        QTest::newRow("slid by the hands") << true << QVector<float>() << QVariant() << 12000u
                                           << std::uint32_t(ORVO3_Success) << 160u;
        QTest::newRow("buffer smaller than the scan")
            << true << QVector<float>() << QVariant() << 50u << std::uint32_t(ORVO3_Success) << 50u;
        QTest::newRow("scripted") << false << QVector<float> { 0.0f, 0.1f, 0.3f } << QVariant()
                                  << 12000u << std::uint32_t(ORVO3_Success) << 3u;
        // The reported count is passed on as it is, even though just two positions are scripted
        // and 12000 fit.
        QTest::newRow("count beyond the buffer")
            << false << QVector<float> { 0.0f, 0.1f } << QVariant(99999) << 12000u
            << std::uint32_t(ORVO3_Success) << 99999u;
        QTest::newRow("not moved")
            << false << QVector<float>() << QVariant() << 12000u << std::uint32_t(67) << 0u;
    }
    void rulerScan()
    {
        QFETCH(bool, hands);
        QFETCH(QVector<float>, scripted);
        QFETCH(QVariant, reported);
        QFETCH(std::uint32_t, capacity);
        QFETCH(std::uint32_t, result);
        QFETCH(std::uint32_t, count);
        // Set for each row, because without hands and without a script the ruler does not move and
        // the scan ends with 67.
        control.SetHands(cPath, hands);
        if (!scripted.isEmpty())
            control.SetNextMeasurements(cPath, "Positions", { scripted });
        if (reported.isValid())
            control.SetKnob(cPath, cKnobReportedPositions, reported);
        Orvo3RawSource source("1000200", cPath, control);
        Request request(capacity);
        request.positions.push_back(-1.0f); // a guard behind the capacity
        // push_back may have moved the data, so the pointer is set again. positionLength still
        // states the old capacity, which keeps the guard outside the buffer that the source may
        // fill.
        request.record.positions = request.positions.data();
        QString error;
        QCOMPARE(source.Measure(request.record, error), result);
        QCOMPARE(request.positionCount, count);
        QCOMPARE(request.positions.back(), -1.0f);
        // The scan returns towards its start, so its reach shows in the maximum and not in the
        // last position. The 50 positions of the small buffer are not checked for reach.
        if (count == 160) { // out and back
            const auto max = std::max_element(request.positions.cbegin(), request.positions.cend());
            QVERIFY(*max - request.positions.front() > 0.4f);
        }
    }

private:
    BenchControl control;
};

QTEST_GUILESS_MAIN(tst_Orvo3RawSource)
#include "tst_Orvo3RawSource.moc"
