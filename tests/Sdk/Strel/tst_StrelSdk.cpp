#include "Sdk/Strel/StrelControl.h"
#include "Sdk/Strel/StrelSDK.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Strel::Control;
using Korvel::Utilities::Time::Timing;

namespace {

QString Option(const char* key)
{
    const char* text = STREL_GetOption(key);
    return text ? QString::fromUtf8(text) : QStringLiteral("<null>");
}

QString LastError()
{
    return Option("ExtendedErrorInformation") + " - " + Option("LastErrorCode");
}

} // namespace

// The simulated chart reader: a healthy self-diagnosis, the chart that its hands insert when
// the program asks for it, and the failures a test can script.
class tst_StrelSdk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Timing::SetSpeedFactor(100.0);
        mPath
            = mBus.AddInstrument(Korvel::Utilities::USB::cUSB_Strel, "1-1", mBus.Root(), "1000601");
    }
    void init()
    {
        Control().Reset();
        STREL_MoveHome();
        STREL_SetOption("Reset", "All");
    }
    void cleanupTestCase() { Timing::SetSpeedFactor(1.0); }

    // The same answers on every run, from the serial number.
    void healthy()
    {
        for (const char* key : { "24103", "24104", "24108", "24109", "24110", "24112" })
            QCOMPARE(Option(key), "yes");
        QCOMPARE(Option("24105"), "1000601");
        QVERIFY(QRegularExpression("^3\\.\\d\\.\\d+$").match(Option("24101")).hasMatch());
        QVERIFY(QRegularExpression("^[0-3]$").match(Option("24102")).hasMatch());
        QVERIFY(QRegularExpression("^WT\\d{5}$").match(Option("24106")).hasMatch());
        QVERIFY(QRegularExpression("^(1[89]|2[0-4])(0[1-9]|1[0-2])$")
                    .match(Option("24107"))
                    .hasMatch());
        QCOMPARE(Option("VersionMajor") + Option("VersionBuild"), "52207");
        QCOMPARE(Option("Nonsense"), "<null>");
        QCOMPARE(LastError(), "unknown option Nonsense - 10");
    }

    // Asked again after the empty check, the hands insert the chart; the checks on the chart
    // then pass, and the home move feeds it out.
    void handsInsertTheChart()
    {
        QCOMPARE(Option("24113"), "no");
        QCOMPARE(LastError(), "no test chart in the instrument - 21");
        QCOMPARE(STREL_IsChartInserted(), int(STREL_NO_CHART));
        Timing::Sleep(3 * Control().HandsDelay());
        QCOMPARE(STREL_IsChartInserted(), int(STREL_NO_CHART));
        QTRY_COMPARE(STREL_IsChartInserted(), int(STREL_CHART_INSERTED));
        QCOMPARE(Option("24113"), "yes");
        QCOMPARE(Option("24114"), "yes");
        QCOMPARE(STREL_MoveHome(), 0);
        QCOMPARE(STREL_IsChartInserted(), int(STREL_NO_CHART));
        QCOMPARE(Option("24114"), "no");
    }

    void handsOff()
    {
        Control().SetHands(mPath, false);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(STREL_IsChartInserted(), int(STREL_NO_CHART));
        Timing::Sleep(3 * Control().HandsDelay());
        QCOMPARE(STREL_IsChartInserted(), int(STREL_NO_CHART));
    }

    // An injected code answers the call and, unless it is an answer, explains itself.
    void injectedResults()
    {
        Control().SetResult(BenchControl::cGlobal, "STREL_IsChartInserted", 0);
        QCOMPARE(STREL_IsChartInserted(), int(STREL_CHART_INSERTED));
        Control().SetResult(BenchControl::cGlobal, "STREL_IsChartInserted", 33);
        QCOMPARE(STREL_IsChartInserted(), 33);
        QCOMPARE(LastError(), "chart sensor failed - 33");
        Control().SetResult(BenchControl::cGlobal, "STREL_MoveHome", 34);
        QCOMPARE(STREL_MoveHome(), 34);
        QCOMPARE(LastError(), "home position not reached - 34");
        Control().SetOption(mPath, "24108", "no");
        QCOMPARE(Option("24108"), "no");
        QCOMPARE(Control().CallNames(BenchControl::cGlobal).count("STREL_IsChartInserted"), 2);
    }

    // Without the instrument the diagnosis has no answer and the calls fail.
    void notConnected()
    {
        mBus.Remove(mPath);
        QCOMPARE(Option("24104"), "<null>");
        QCOMPARE(LastError(), "device not connected - 12");
        QCOMPARE(STREL_IsChartInserted(), Korvel::Sdk::Strel::cErrorNotConnected);
        QCOMPARE(STREL_MoveHome(), Korvel::Sdk::Strel::cErrorNotConnected);
        QCOMPARE(Option("VersionMinor"), "1");
        mPath
            = mBus.AddInstrument(Korvel::Utilities::USB::cUSB_Strel, "1-1", mBus.Root(), "1000601");
    }

private:
    SimulatedBus mBus;
    QString mPath;
};

QTEST_GUILESS_MAIN(tst_StrelSdk)
#include "tst_StrelSdk.moc"
