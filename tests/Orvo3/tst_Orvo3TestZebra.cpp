#include "OpenedOrvo3.h"
#include "Orvo3/Orvo3Dialog.h"
#include "Orvo3/Orvo3TestZebra.h"
#include "Sdk/Orvo3/Orvo3RawKnobs.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/VisibleSheet.h"
#include "Tests/TestExitStatus.h"

#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using QuillonTest::MessageBoxAnswerer;
using Positions = QVector<float>;

namespace {

const QString cTitle = QStringLiteral("Scan with positioning sensors");

void Start(Orvo3TestBench& bench, const QString& path = Orvo3TestBench::Orvo3Path())
{
    bench.Start({ OpenedOrvo3().Make<Orvo3TestZebra>() }, path);
}

Orvo3Dialog* Sheet(QWidget& window)
{
    return QuillonTest::VisibleSheet<Orvo3Dialog>(window);
}

// Evenly from the first to the last value, count positions.
Positions Ramp(float first, float last, int count)
{
    Positions positions;
    for (int i = 0; i < count; ++i)
        positions << first + (last - first) * float(i) / float(count - 1);
    return positions;
}

QString OtherOrvo3(const QString& name, const QString& serial)
{
    return Orvo3TestBench::Bus().AddInstrument(
        Korvel::Utilities::USB::cUSB_Orvo3, name, Orvo3TestBench::Bus().Root(), serial);
}

} // namespace

class tst_Orvo3TestZebra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void judgesTheDistances_data()
    {
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        const QString pass = cTitle + ": Successful";
        const QString fail = cTitle + ": Fail";
        QTest::newRow("10 positions") << Ramp(0.1f, 0.5f, 10) << fail + "Instrument moved too fast"
                                      << fail + "Instrument moved too fast";
        Positions healthy { 0.0f, 0.10f, 0.30f, 0.25f, 0.25f, 0.2f, 0.2f, 0.15f, 0.1f, 0.1f,
            0.05f };
        QTest::newRow("11 positions, out and back")
            << healthy << pass + " (Moving distances forth and back: 30.0 and 25.0 cm)"
            << pass + " (Start: 0.000, max: 0.300, end: 0.050)";
        Positions forth20 { 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.1f, 0.2f, 0.1f, 0.0f, 0.0f, 0.0f };
        QTest::newRow("forth exactly 20 cm")
            << forth20 << fail + " (Moving distances forth and back: 20.0 and 20.0 cm)"
            << fail + " (Start: 0.000, max: 0.200, end: 0.000)";
        Positions over = forth20;
        over[2] = 0.21f;
        QTest::newRow("just over 20 cm")
            << over << pass + " (Moving distances forth and back: 21.0 and 21.0 cm)"
            << pass + " (Start: 0.000, max: 0.210, end: 0.000)";
        Positions notBack = Ramp(0.0f, 0.5f, 20) + Positions { 0.35f };
        QTest::newRow("not back") << notBack
                                  << fail + " (Moving distances forth and back: 50.0 and 15.0 cm)"
                                  << fail + " (Start: 0.000, max: 0.500, end: 0.350)";
    }
    void judgesTheDistances()
    {
        QFETCH(Positions, positions);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        Orvo3TestBench bench;
        bench.Control().SetNextMeasurements(
            Orvo3TestBench::Orvo3Path(), "Positions", { positions });
        Start(bench);
        const bool passed = user.contains("Successful");
        if (!passed)
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(passed ? Quillon::TestPass : Quillon::TestFail));
        QCOMPARE(Orvo3TestBench::Entry(bench.Harness().UserLog(), cTitle), user);
        QCOMPARE(Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle), developer);
        if (!passed && positions.size() > 10)
            QVERIFY(bench.Harness().UserLog().contains(
                "Move your Orvo 3 from left end to the right end of the ruler and back."));
        QTRY_VERIFY(bench.findChildren<Orvo3Dialog*>().isEmpty());
    }

    void healthyScan()
    {
        Orvo3TestBench bench;
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        QVERIFY2(Orvo3TestBench::Entry(bench.Harness().UserLog(), cTitle)
                     .startsWith(cTitle + ": Successful (Moving distances forth and back: 45.0"),
            qPrintable(bench.Harness().UserLog()));
        const QStringList calls = bench.Control().Calls(Orvo3TestBench::Orvo3Path());
        // The scan's request, with the samples the instrument throws away set to none meanwhile.
        const QStringList expected = { "ORVO3_SetOption(MeasurementMode, ReflectanceSpot)",
            "ORVO3_GetOption(30013)", "ORVO3_SetOption(30013, 0)", "ORVO3_Private(3)",
            "ORVO3_RawRequest(integrationTime=0.03, flag1=1, mode=1, flag2=1, flag3=0, count=10, "
            "rawLength=0, raw=null, auxOut=null, positionLength=12000, positions=set, "
            "positionCount=0, gaps=zero)",
            "ORVO3_SetOption(30013, 2)" };
        const int first = calls.indexOf(expected.first());
        QVERIFY2(first >= 0 && calls.mid(first, expected.size()) == expected,
            qPrintable(calls.join('\n')));
        QCOMPARE(bench.Control()
                     .Calls(Orvo3TestBench::Control().cGlobal)
                     .filter("ORVO3_RegisterDeviceEventHandler")
                     .last(),
            "ORVO3_RegisterDeviceEventHandler(null)");
    }

    // An option that cannot be read is left as it is: the step fails before any scan.
    void thrownSamplesUnread()
    {
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        bench.Control().SetResult(path, "ORVO3_GetOption:30013", 11);
        Start(bench);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No, 20000));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QStringList calls = bench.Control().Calls(path);
        QVERIFY2(calls.filter("ORVO3_SetOption(30013").isEmpty(), qPrintable(calls.join('\n')));
        QVERIFY(!calls.contains("ORVO3_Private(3)"));
        const QString developer = Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle);
        QVERIFY2(developer.startsWith(cTitle + ": Fail (")
                && developer.endsWith(" - Event: 'Orvo 3 button pressed')"),
            qPrintable(developer));
    }

    void scanRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer"); // how the developer's reason starts
        QTest::newRow("not moved") << 67 << " (Instrument not moved)"
                                   << " (device not moved - '";
        QTest::newRow("communication error") << 52 << QString() << " (communication error - '";
        QTest::newRow("unknown code") << 4711 << QString() << " (4711 - '";
    }
    // A scan the SDK refuses: its texts; only "not moved" asks to put it on the ruler.
    void scanRefused()
    {
        QFETCH(int, code);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        Orvo3TestBench bench;
        bench.Control().SetResult(Orvo3TestBench::Orvo3Path(), "ORVO3_Private:3", code);
        Start(bench);
        QMessageBox* question = MessageBoxAnswerer::WaitForBox(20000);
        QVERIFY(question);
        QCOMPARE(question->informativeText().contains("No movement of your Orvo 3 detected. Make "
                                                      "sure you placed your Orvo 3 on the "
                                                      "aluminum ruler."),
            code == 67);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::No));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        const QString userEntry = Orvo3TestBench::Entry(bench.Harness().UserLog(), cTitle);
        if (!user.isEmpty())
            QCOMPARE(userEntry, cTitle + ": Fail" + user);
        else
            QVERIFY2(userEntry.startsWith(cTitle + ": Fail"), qPrintable(userEntry));
        const QString entry = Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle);
        QVERIFY2(entry.startsWith(cTitle + ": Fail" + developer), qPrintable(entry));
        QVERIFY2(entry.endsWith(" - Event: 'Orvo 3 button pressed')"), qPrintable(entry));
    }

    // An instrument that counts more positions than the buffer holds: only the buffer is judged.
    void morePositionsReportedThanHeld()
    {
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        Positions positions = Ramp(0.1f, 0.6f, 6000) + Ramp(0.6f, 0.1f, 6000);
        positions += Positions(1000, 5.0f);
        bench.Control().SetNextMeasurements(path, "Positions", { positions });
        bench.Control().SetKnob(path, Korvel::Sdk::Orvo3::cKnobReportedPositions, 13000);
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        QCOMPARE(Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle),
            cTitle + ": Successful (Start: 0.100, max: 0.600, end: 0.100)");
    }

    void withoutRulerSensor()
    {
        for (const QString& value : { QString("0"), QString() }) {
            Orvo3TestBench bench;
            bench.Control().SetOption(Orvo3TestBench::Orvo3Path(), "HasZebraRulerSensor", value);
            Start(bench);
            QVERIFY(bench.WaitFinished());
            QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
            QVERIFY(!bench.Harness().DeveloperLog().contains(cTitle));
        }
    }

    void otherEventsKeepWaiting()
    {
        Orvo3TestBench bench;
        const QString path = Orvo3TestBench::Orvo3Path();
        const QString other = OtherOrvo3("1-3", "3100780");
        bench.Control().SetHands(path, false);
        bench.Control().SetHands(other, false);
        bench.Control().SetNextMeasurements(
            path, "Positions", { Ramp(0.1f, 0.6f, 40) + Ramp(0.6f, 0.1f, 40) });
        Start(bench);
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
        bench.Control().FireEvent(path, ORVO3_EventReadyToScan);
        bench.Control().FireEvent(other, ORVO3_EventButtonPressed);
        QTest::qWait(100);
        QVERIFY(!bench.Control().Calls(path).contains("ORVO3_Private(3)"));
        QVERIFY(Sheet(bench));
        // The press, and at once another event: the press still counts.
        bench.Control().FireEvent(path, ORVO3_EventButtonPressed);
        bench.Control().FireEvent(path, ORVO3_EventReadyToScan);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        Orvo3TestBench::Bus().Remove(other);
    }

    // The hands press at once when the callback is installed: the press still counts.
    void earlyPressIsNotLost()
    {
        for (int i = 0; i < 3; ++i) {
            Orvo3TestBench bench;
            bench.Control().SetHandsDelay(0);
            Start(bench);
            QVERIFY(bench.WaitFinished());
            QCOMPARE(bench.Harness().status, int(Quillon::TestPass));
        }
    }

    void gone_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("unplugged, with its event") << true;
        QTest::newRow("silently gone, without an event") << false;
    }
    void gone()
    {
        QFETCH(bool, unplugged);
        Orvo3TestBench bench;
        const QString other = OtherOrvo3("1-5", unplugged ? "3100781" : "3100782");
        bench.Control().SetHands(other, false);
        Start(bench, other);
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
        QTest::qWait(50);
        if (unplugged)
            Orvo3TestBench::Bus().Remove(other);
        else
            bench.Control().SetResult(other, "ORVO3_GetConnectionStatus", 0, Repeat::Always);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestFail));
        QCOMPARE(Orvo3TestBench::Entry(bench.Harness().UserLog(), cTitle),
            cTitle + ": Fail (Orvo 3 disconnected)");
        QCOMPARE(Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle),
            cTitle + ": Fail (Orvo 3 disconnected)");
        if (!unplugged)
            Orvo3TestBench::Bus().Remove(other);
    }

    void stopWhileWaiting()
    {
        Orvo3TestBench bench;
        bench.Control().SetHands(Orvo3TestBench::Orvo3Path(), false);
        Start(bench);
        QTRY_VERIFY_WITH_TIMEOUT(Sheet(bench), 10000);
        QTest::qWait(50);
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, int(Quillon::TestAbort));
        QCOMPARE(Orvo3TestBench::Entry(bench.Harness().DeveloperLog(), cTitle),
            cTitle + ": Fail (Aborted)");
        QVERIFY(!bench.Control().Calls(Orvo3TestBench::Orvo3Path()).contains("ORVO3_Private(3)"));
        QVERIFY(!MessageBoxAnswerer::WaitForBox(100));
    }
};

QTEST_MAIN(tst_Orvo3TestZebra)
#include "tst_Orvo3TestZebra.moc"
