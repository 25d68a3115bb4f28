#include "Sdk/Dablo/DabloControl.h"
#include "Sdk/Dablo/DabloSDK.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QtTest>

#include <functional>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Dablo::Control;

namespace {

// The calls that answer for the one Dablo, by the name their results are injected under.
struct Entry
{
    const char* injectedAs;
    std::function<DABLO_ResultType()> call;
};

const Entry cEntries[] = {
    { "DABLO_IsConnected", [] { return DABLO_IsConnected(); } },
    { "DABLO_Calibrate", [] { return DABLO_Calibrate(); } },
    { "DABLO_TriggerMeasurement", [] { return DABLO_TriggerMeasurement(); } },
    { "DABLO_GetTriStimulus",
        [] {
            float values[3] = {};
            return DABLO_GetTriStimulus(values, 0);
        } },
    { "DABLO_ButtonPressed", [] { return DABLO_ButtonPressed(); } },
    { "DABLO_GetSensorPosition", [] { return DABLO_GetSensorPosition(); } },
    { "WEMBA_Private:0",
        [] {
            DABLO_PRI_AccessBlock block { 0, 1 };
            return WEMBA_Private(DABLO_PRI_Access, &block);
        } },
};

} // namespace

// The simulated Dablo SDK's answers before any simulation: its options, injected results, a
// missing instrument, a missing measurement mode and a mode the instrument does not offer.
class tst_DabloSdk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        mPath
            = mBus.AddInstrument(Korvel::Utilities::USB::cUSB_Dablo, "1-1", mBus.Root(), "5000124");
    }

    void init()
    {
        Control().Reset();
        QCOMPARE(DABLO_SetOption("Reset", "All"), DABLO_Success);
    }

    // The option texts are never null, and every read is recorded.
    void options()
    {
        const char* none = DABLO_GetOption(nullptr);
        QVERIFY(none);
        QCOMPARE(QString::fromUtf8(none), QString());
        QCOMPARE(Option("NoSuchOption"), QString());
        QCOMPARE(Option("SDKVersion"), "2.4.0.1320");
        QCOMPARE(Option("SerialNumber"), "5000124");
        Control().SetOption(BenchControl::cGlobal, "SerialNumber", "overridden");
        QCOMPARE(Option("SerialNumber"), "overridden");
        QCOMPARE(
            Control().Calls(BenchControl::cGlobal).filter("DABLO_GetOption(NoSuchOption)").size(),
            1);
    }

    void refusedOrDisconnected_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("connected");
        for (int entry = 0; entry < int(std::size(cEntries)); ++entry) {
            QTest::addRow("%s refused", cEntries[entry].injectedAs) << entry << true;
            QTest::addRow("%s without the instrument", cEntries[entry].injectedAs)
                << entry << false;
        }
    }

    // An injected result answers the call and explains itself; without the instrument every call
    // fails alike. Either way the call is recorded.
    void refusedOrDisconnected()
    {
        QFETCH(int, entry);
        QFETCH(bool, connected);
        const QString injectedAs = QString::fromLatin1(cEntries[entry].injectedAs);
        const QString function = injectedAs.section(QLatin1Char(':'), 0, 0);
        if (connected) {
            Control().SetResult(BenchControl::cGlobal, injectedAs, DABLO_CommunicationError);
            QCOMPARE(cEntries[entry].call(), DABLO_CommunicationError);
            QCOMPARE(LastError(), function + " refused - 3");
        } else {
            mBus.Remove(mPath);
            const DABLO_ResultType result = cEntries[entry].call();
            mPath = mBus.AddInstrument(
                Korvel::Utilities::USB::cUSB_Dablo, "1-1", mBus.Root(), "5000124");
            QCOMPARE(result, DABLO_DeviceNotConnected);
            QCOMPARE(LastError(), "device not connected - 2");
        }
        QCOMPARE(Control().CallNames(BenchControl::cGlobal).count(function), 1);
    }

    // Calibrating and measuring need a measurement mode; the instrument refuses one it lacks.
    void modes()
    {
        QCOMPARE(DABLO_Calibrate(), DABLO_NoMeasureModeSet);
        QCOMPARE(LastError(), "no measurement mode set - 5");
        QCOMPARE(DABLO_TriggerMeasurement(), DABLO_NoMeasureModeSet);
        Control().SetOption(mPath, "AvailableMeasurementModes", "SingleAmbientLight");
        QCOMPARE(DABLO_SetOption("MeasurementMode", "SingleReflectance"), DABLO_InvalidArgument);
        QCOMPARE(LastError(), "measurement mode not available - 13");
        QCOMPARE(Option("MeasurementMode"), QString());
        QCOMPARE(Control()
                     .Calls(BenchControl::cGlobal)
                     .filter("DABLO_SetOption(MeasurementMode, SingleReflectance)")
                     .size(),
            1);
        QCOMPARE(DABLO_SetOption("MeasurementMode", "SingleAmbientLight"), DABLO_Success);
        QCOMPARE(Option("MeasurementMode"), "SingleAmbientLight");
        QCOMPARE(DABLO_Calibrate(), DABLO_Success);
    }

private:
    // The SDK never answers an option with null.
    static QString Option(const char* key) { return QString::fromUtf8(DABLO_GetOption(key)); }
    static QString LastError()
    {
        return Option("LastErrorText") + " - " + Option("LastErrorNumber");
    }

    SimulatedBus mBus;
    QString mPath;
};

QTEST_GUILESS_MAIN(tst_DabloSdk)
#include "tst_DabloSdk.moc"
