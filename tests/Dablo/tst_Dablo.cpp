/*
 * Checks the wrapper around the SDK against a simulated instrument, whose knobs, options and
 * results the cases set through Control(). A case first scripts the instrument, then makes a
 * Dablo, calls it and looks at the returned values or at the log of SDK calls. The bus and its one
 * instrument last for the whole program, so init resets the simulation before each case.
 */
#include "Dablo/Dablo.h"
#include "Dablo/DabloBackDoor.h"
#include "Sdk/Dablo/DabloControl.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <boost/lexical_cast.hpp>

#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

using Korvel::Sdk::Bench::BenchControl;
namespace DabloSdk = Korvel::Sdk::Dablo;
using Ticks = std::optional<std::uint32_t>;
// Lets the optional count travel through a test data column.
Q_DECLARE_METATYPE(Ticks)

// The device wrapper on one simulated Dablo: its raw bursts, its chip identifier, its tick
// counts and the texts of the SDK's codes.
class tst_Dablo : public QObject
{
    Q_OBJECT

private:
    SimulatedBus mBus;
    QString mPath;

    static BenchControl& Control() { return DabloSdk::Control(); }

private Q_SLOTS:
    void initTestCase()
    {
        mPath
            = mBus.AddInstrument(Korvel::Utilities::USB::cUSB_Dablo, "1-1", mBus.Root(), "5000124");
    }

    void init()
    {
        Control().Reset();
        // With the hands off, the dial moves only where a case turns it.
        Control().SetHands(mPath, false);
    }

    void ticks_data()
    {
        QTest::addColumn<double>("integrationTime");
        QTest::addColumn<double>("tickDuration");
        QTest::addColumn<Ticks>("ticks");
        // The count is the integration time times 1000, divided by the tick duration: 10 * 1000 /
        // 0.5 = 20000.
        QTest::newRow("dark burst") << 10.0 << 0.5 << Ticks(20000);
        QTest::newRow("bright burst") << 15.0 << 0.5 << Ticks(30000);
        // 0.1 * 1000 / 0.5 gives 200, which is raised to the minimum of 400 that the case passes
        // in.
        QTest::newRow("below the minimal count") << 0.1 << 0.5 << Ticks(400);
        // 10000 / 0.3 is 33333.3, and the fraction is cut off.
        QTest::newRow("truncated") << 10.0 << 0.3 << Ticks(33333);
        QTest::newRow("zero tick duration") << 10.0 << 0.0 << Ticks();
        QTest::newRow("negative tick duration") << 10.0 << -0.5 << Ticks();
        QTest::newRow("tiny tick duration") << 10.0 << 1e-300 << Ticks();
        // 10000 / 0.000001 is 10000000000, above the 4294967295 that 32 bits can hold. The result
        // is then empty, not clipped.
        QTest::newRow("beyond 32 bits") << 10.0 << 1e-6 << Ticks();
        QTest::newRow("no number") << 10.0 << std::numeric_limits<double>::quiet_NaN() << Ticks();
        // A negative time is not refused like a negative duration: -20000 lies below the minimum
        // and is raised to 400.
        QTest::newRow("negative integration time") << -10.0 << 0.5 << Ticks(400);
    }

    void ticks()
    {
        QFETCH(double, integrationTime);
        QFETCH(double, tickDuration);
        QFETCH(Ticks, ticks);
        QCOMPARE(Dablo::Ticks(integrationTime, tickDuration, 400), ticks);
    }

    void resultTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("user");
        QTest::newRow("0") << 0 << "no error"
                           << "No error";
        QTest::newRow("1") << 1 << "device not ready"
                           << "";
        QTest::newRow("2") << 2 << "device not connected"
                           << "Instrument disconnected";
        QTest::newRow("7") << 7 << "wrong sensor positition"
                           << "";
        QTest::newRow("13") << 13 << "invalid argument"
                            << "";
        // A code without a text gives its own number to the developer and an empty text to the
        // user, so a caller can tell that there is nothing to show.
        QTest::newRow("14") << 14 << "14"
                            << "";
        QTest::newRow("17") << 17 << "17"
                            << "";
        QTest::newRow("-1") << -1 << "-1"
                            << "";
        QTest::newRow("1002") << 1002 << "button was pressed"
                              << "Button was pressed";
        QTest::newRow("2001") << 2001 << "calibration position"
                              << "Calibration position";
        QTest::newRow("2003") << 2003 << "ambient position"
                              << "Ambient position";
        // The position codes start above 2000. If 2000 is taken off the error code 2 as if it were
        // a position, the result is -1998, which has no text and comes back as a number.
        QTest::newRow("an error read as a position") << 2 - 2000 << "-1998"
                                                     << "";
    }

    void resultTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, developer);
        QFETCH(QString, user);
        QCOMPARE(Dablo::ResultString(code), developer);
        QCOMPARE(Dablo::ResultStringUser(code), user);
    }

    void chipIdentifier()
    {
        // Set in upper case, while the reads below expect lower case, so the letters are converted
        // on the way.
        Control().SetKnob(mPath, DabloSdk::cKnobChipId, "01-23456789ABCDEF");
        Dablo dablo(0);
        {
            // The private read works only while this object lives, and the end of the block closes
            // the access again.
            DabloBackDoor access(0);
            QCOMPARE(dablo.GetChipID(), "01-23456789abcdef");
        }
        // The option and the private read give the same text.
        QCOMPARE(QString::fromUtf8(DABLO_GetOption("ChipId")), "01-23456789abcdef");
        // Closed again: the SDK refuses.
        QCOMPARE(dablo.GetChipID(), QString());
        // The count covers the whole case, including the refused read after the block.
        QCOMPARE(Control().Calls(BenchControl::cGlobal).filter("WEMBA_Private(0)").size(), 2);
    }

    // A burst comes whole or not at all; the access is closed again on every path.
    void burst_data()
    {
        QTest::addColumn<unsigned int>("count");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("rows");
        QTest::newRow("healthy") << 20u << "" << 20;
        QTest::newRow("no rows asked for") << 0u << "" << 0;
        QTest::newRow("one row short") << 20u << "delivered 19" << 0;
        // A surplus row spoils the burst just as a missing one does: nothing is cut to size, and
        // the result is empty.
        QTest::newRow("one row more") << 20u << "delivered 21" << 0;
        QTest::newRow("the burst refused") << 20u << "raw error" << 0;
        QTest::newRow("the chip identifier refused") << 20u << "chip error" << 0;
        QTest::newRow("another instrument") << 20u << "other chip" << 0;
        QTest::newRow("a tick duration of zero") << 20u << "zero ticks" << 0;
    }

    void burst()
    {
        QFETCH(unsigned int, count);
        QFETCH(QString, fault);
        QFETCH(int, rows);
        // Has to be set before the wrapper is made, because the constructor reads the timing
        // options.
        if (fault == "zero ticks")
            Control().SetOption(BenchControl::cGlobal, "TickDuration", "0");
        Dablo dablo(0);
        // "delivered 19" is split at the space, and the 19 becomes the number of rows the
        // instrument hands over whatever was asked for.
        if (fault.startsWith("delivered"))
            Control().SetKnob(mPath, DabloSdk::cKnobDeliveredRows, fault.section(' ', 1).toUInt());
        if (fault == "raw error")
            Control().SetResult(BenchControl::cGlobal, "WEMBA_Private:2", DABLO_CommunicationError);
        if (fault == "chip error")
            Control().SetResult(BenchControl::cGlobal, "WEMBA_Private:1", DABLO_CommunicationError);
        // Changed after the wrapper was made, so the chip read during the burst differs from the
        // one present at construction.
        if (fault == "other chip")
            Control().SetKnob(mPath, DabloSdk::cKnobChipId, "ff-00000000000001");
        // Drops the constructor's calls, so the first and last private calls below belong to the
        // burst.
        Control().ClearCalls(BenchControl::cGlobal);
        const QVector<QVector<long>> burst = dablo.TriggerRawMeasurement(count, 10.0, false);
        QCOMPARE(burst.size(), rows);
        for (const QVector<long>& row : burst)
            QCOMPARE(row.size(), 137);
        const QStringList calls = Control().Calls(BenchControl::cGlobal).filter("WEMBA_Private");
        if (fault != "zero ticks") {
            QCOMPARE(calls.first(), "WEMBA_Private(0)");
            QCOMPARE(calls.last(), "WEMBA_Private(0)");
        } else {
            // A duration of zero gives no tick count, so the burst gives up before it opens the
            // private access.
            QVERIFY(calls.isEmpty());
        }
    }

    // What the rows hold: the tick count, and the LED warming during a bright burst only.
    void rows()
    {
        // Without noise the values can be compared exactly.
        Control().SetKnob(mPath, DabloSdk::cKnobLedNoise, 0.0);
        Dablo dablo(0);
        const QVector<QVector<long>> dark = dablo.TriggerRawMeasurement(20, 10.0, false);
        const QVector<QVector<long>> bright = dablo.TriggerRawMeasurement(200, 15.0, true);
        QCOMPARE(dark.size(), 20);
        QCOMPARE(bright.size(), 200);
        // Element 1 of a row holds the tick count, the same 20000 and 30000 as in the ticks cases.
        QCOMPARE(dark.first()[1], 20000L);
        QCOMPARE(bright.first()[1], 30000L);
        // Element 136 follows the LED warming: it stays level over the dark burst and rises by 60
        // over the 200 bright rows.
        QCOMPARE(dark.last()[136], dark.first()[136]);
        QCOMPARE(bright.last()[136] - bright.first()[136], 60L);
        QVERIFY(bright.first()[70] > dark.first()[70] + 1000);
    }

    void timingThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("letters") << "12a";
        // Not taken as 4294967295 ticks.
        QTest::newRow("negative") << "-1";
    }

    void timingThatIsNoNumber()
    {
        QFETCH(QString, count);
        Control().SetOption(BenchControl::cGlobal, "MinimalIntegrationTickCount", count);
        // The constructor parses the count, so a bad text means that no object comes into being.
        QVERIFY_THROWS_EXCEPTION(boost::bad_lexical_cast, Dablo(0));
    }

    // The wrapper resets the SDK's options when it is made.
    void resetsTheOptions()
    {
        // Makes sure there is a mode to lose before the wrapper is made.
        QCOMPARE(DABLO_SetOption("MeasurementMode", "SingleEmission"), DABLO_Success);
        Dablo dablo(0);
        QCOMPARE(QString::fromUtf8(DABLO_GetOption("MeasurementMode")), QString());
    }

    // The hands turn the dial down as the program switches to emission, before the switch
    // returns: the emission test reads the dial right after, with nothing in between that waits
    // for them.
    void handsTurnTheDialDownForEmission()
    {
        Control().SetHands(mPath, true);
        Dablo dablo(0);
        DabloSdk::TurnDial(mPath, 1);
        // Fixes the starting position, so the change seen below is due to the switch of mode.
        QCOMPARE(DABLO_GetSensorPosition(), DABLO_PositionCalibration);
        QCOMPARE(DABLO_SetOption("MeasurementMode", "SingleEmission"), DABLO_Success);
        QCOMPARE(DABLO_GetSensorPosition(), DABLO_PositionSubstrate);
    }
};

QTEST_GUILESS_MAIN(tst_Dablo)
#include "tst_Dablo.moc"
