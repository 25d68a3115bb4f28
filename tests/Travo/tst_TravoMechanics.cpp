#include "Support/MessageBoxAnswerer.h"
#include "Travo/TravoTestMeasure.h"
#include "Travo/TravoTestMove.h"
#include "Travo/TravoTestOpen.h"
#include "TravoBench.h"

#include <QtTest>

#include <limits>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::Orvo::cTablePositionKind;

namespace {

const QString cObstacleTip
    = QStringLiteral("Please make sure that no objects are leaning or resting on the Travo table.");
const QString cReconnectTip = QStringLiteral("Please disconnect the instrument, reconnect it");

QStringList SuccessfulEntries(const TravoBench& bench, const QStringList& titles)
{
    QStringList missing;
    for (const QString& title : titles) {
        if (bench.DeveloperEntry(title) != title + ": Successful"
            && !bench.DeveloperEntry(title).startsWith(title + ": Successful ("))
            missing << bench.DeveloperEntry(title);
    }
    return missing;
}

} // namespace

class tst_TravoMechanics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movesWithinTheTolerance_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("deviation");

        const float nan = std::numeric_limits<float>::quiet_NaN();
        // The second target is (150, 130); the others read back exactly.
        QTest::newRow("just below 1.0") << 149.01f << 130.0f << true << "1:1.0/0.0";
        QTest::newRow("exactly 1.0 in x") << 149.0f << 130.0f << false << "1:1.0/0.0";
        QTest::newRow("exactly -1.0 in y") << 150.0f << 131.0f << false << "1:0.0/-1.0";
        QTest::newRow("beyond") << 148.5f << 130.0f << false << "1:1.5/0.0";
        QTest::newRow("half a unit either way") << 150.5f << 129.5f << true << "1:-0.5/0.5";
        QTest::newRow("not a number") << nan << 130.0f << false << "1:nan/0.0";
    }
    void movesWithinTheTolerance()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(bool, passed);
        QFETCH(QString, deviation);

        TravoBench bench;
        const QString table = bench.TablePath();
        TravoBench::Control().SetNextMeasurements(table, cTablePositionKind,
            { { 110.2f, 120.0f }, { x, y }, { -140.0f, 130.0f }, { -140.0f, 330.0f },
                { 150.0f, 330.0f } });
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestMove>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, passed ? 0 : 1);
        const QString verdict = passed ? "Successful" : "Fail";
        QCOMPARE(bench.UserEntry("Position test"), "Position test: " + verdict);
        QCOMPARE(bench.DeveloperEntry("Position test"),
            "Position test: " + verdict + " (0:0.0/0.0, " + deviation
                + ", 2:0.0/0.0, 3:0.0/0.0, 4:0.0/0.0)");
        if (passed) {
            QCOMPARE(SuccessfulEntries(bench,
                         { "Reopen test", "Home position test", "Move test", "Position test",
                             "Electrostatic foil test" }),
                QStringList());
        } else {
            QVERIFY(bench.Harness().UserLog().contains(cReconnectTip));
            QVERIFY(!bench.Harness().DeveloperLog().contains("Electrostatic foil test"));
        }
        // The open through the table brackets the reopening; the tear-down leaves the table
        // without foil, at home and without hold, also after a failure.
        const QStringList calls = TravoBench::Control().Calls(table);
        const int reopen = calls.indexOf("NYVEL_CloseDevice()");
        QVERIFY(reopen > 0);
        QCOMPARE(calls.at(reopen + 1), "NYVEL_OpenDevice()");
        QCOMPARE(calls.mid(calls.size() - 4, 3),
            QStringList({ "NYVEL_SetOption(NYVELT_EnableElectrostaticFoil, 0)",
                "NYVEL_MoveToHomePosition()", "NYVEL_SetOption(NYVELT_HoldPosition, 0)" }));
        QVERIFY(TravoBench::Control()
                    .Calls(BenchControl::cGlobal)
                    .join(' ')
                    .contains("NYVEL_SetGlobalOption(NYVELT_44022, 1) NYVEL_SetGlobalOption("
                              "NYVELT_44022, 0)"));
    }

    void mechanicalFailures_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("passing"); // calls that succeed before the failing one

        QTest::newRow("position missed")
            << "NYVEL_SetPosition" << 2002u << "Move test"
            << "Move test: Fail (Position not reached)"
            << "Move test: Fail (position not reached - 'NYVEL_SetPosition failed (Error 2002)' - "
               "2002)"
            << cObstacleTip << 0;
        QTest::newRow("illegal position")
            << "NYVEL_SetPosition" << 2003u << "Move test"
            << "Move test: Fail (Illegal position)"
            << "Move test: Fail (illegal position - 'NYVEL_SetPosition failed (Position outside "
               "the table)' - 2003)"
            << cReconnectTip << 0;
        QTest::newRow("home missed")
            << "NYVEL_MoveToHomePosition" << 2002u << "Home position test"
            << "Home position test: Fail (Position not reached)"
            << "Home position test: Fail (position not reached - 'NYVEL_MoveToHomePosition failed "
               "(Error 2002)' - 2002)"
            << cObstacleTip << 0;
        QTest::newRow("foil refused")
            << "NYVEL_SetOption:NYVELT_EnableElectrostaticFoil" << 10u << "Electrostatic foil test"
            << "Electrostatic foil test: Fail"
            << "Electrostatic foil test: Fail (invalid argument - 'NYVEL_SetOption failed "
               "(Invalid argument)' - 10)"
            << cReconnectTip << 0;
        // Inside the position test's loop (the first move is the move test's): the target that
        // failed has no deviation, the loop goes on, and the deviations follow the error
        // without a separator.
        QTest::newRow("second target missed")
            << "NYVEL_SetPosition" << 2002u << "Position test"
            << "Position test: Fail (Position not reached)"
            << "Position test: Fail (position not reached - 'NYVEL_SetPosition failed (Error "
               "2002)' - 20020:-0.0/0.0, 2:0.0/-0.0, 3:0.0/-0.0, 4:0.0/-0.0)"
            << cObstacleTip << 2;
        QTest::newRow("position unreadable") << "NYVEL_GetPosition" << 52u << "Position test"
                                             << "Position test: Fail"
                                             << "Position test: Fail (communication error - "
                                                "'NYVEL_GetPosition failed (Error 52)' - "
                                                "520:-0.0/0.0, 1:0.0/-0.0, 3:0.0/-0.0, 4:-0.0/0.0)"
                                             << cReconnectTip << 2;
    }
    void mechanicalFailures()
    {
        QFETCH(QString, call);
        QFETCH(unsigned int, code);
        QFETCH(QString, title);
        QFETCH(QString, tip);
        QFETCH(int, passing);

        TravoBench bench;
        TravoBench::Control().SetResult(bench.TablePath(), call, code, Repeat::Once, passing);
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestMove>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QTEST(bench.UserEntry(title), "user");
        QTEST(bench.DeveloperEntry(title), "developer");
        QVERIFY2(bench.Harness().UserLog().contains("Tip:\n" + tip),
            qPrintable(bench.Harness().UserLog()));
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
    }

    // Unplugged after the suite found it, or refused: the reopening reports why.
    void reopenFails_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::newRow("table unplugged")
            << true << "Reopen: Fail (Instrument disconnected)"
            << "Reopen test: Fail (device not connected - 'Device is not connected' - 12)";
        QTest::newRow("open refused") << false << "Reopen: Fail"
                                      << "Reopen test: Fail (communication error - "
                                         "'NYVEL_OpenDevice failed (Error 52)' - 52)";
    }
    void reopenFails()
    {
        QFETCH(bool, unplugged);
        TravoBench bench;
        auto suite = std::make_shared<TravoBench::SelectedTests>(&bench, bench.TablePath(),
            std::vector<TravoBench::Factory> { TravoBench::Make<TravoTestMove>() });
        if (unplugged)
            TravoBench::Bus().Remove(bench.TablePath());
        else
            TravoBench::Control().SetResult(bench.TablePath(), "NYVEL_OpenDevice", 52);
        bench.Harness().Start(suite);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QTEST(bench.UserEntry("Reopen"), "user");
        QTEST(bench.DeveloperEntry("Reopen test"), "developer");
        // The test ends with the failed reopening.
        QVERIFY(bench.DeveloperEntry("Home position test").isEmpty());
    }

    void measures()
    {
        TravoBench bench;
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestMeasure>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        for (const char* title :
            { "Calibration test", "Spot measurement test", "Scan measurement test" }) {
            QCOMPARE(bench.DeveloperEntry(title), QString(title) + ": Successful");
            QCOMPARE(bench.UserEntry(title), QString(title) + ": Successful");
        }
        const QStringList calls = TravoBench::Control().CallNames(bench.TablePath());
        QCOMPARE(calls.count("NYVEL_Calibrate"), 3);
        QCOMPARE(calls.mid(calls.size() - 3, 2),
            QStringList({ "NYVEL_MoveToHomePosition", "NYVEL_SetOption" }));
    }

    void measuringFailures_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<int>("calibrations");

        // A move that reports success without moving leaves the Orvo off the white tile.
        QTest::newRow("not on the white tile")
            << "NYVEL_SetPosition" << 0u << 1 << "Calibration test"
            << "Calibration test: Fail (not on white tile - 'Device is not on its white tile' - 54"
            << 1;
        QTest::newRow("calibration refused")
            << "NYVEL_Calibrate" << 53u << 1 << "Calibration test"
            << "Calibration test: Fail (USB power problem - 'NYVEL_Calibrate failed (Error 53)' - "
               "53)"
            << 1;
        QTest::newRow("recognition key refused")
            << "NYVEL_SetOption:RecognitionKey" << 10u << 0 << "Scan measurement test"
            << "Scan measurement test: Successful" << 3;
        QTest::newRow("measurement mode refused")
            << "NYVEL_SetOption:MeasurementMode" << 10u << 1 << "Calibration test"
            << "Calibration test: Fail (invalid argument - 'NYVEL_SetOption failed (Invalid "
               "argument)' - 10)"
            << 0;
        QTest::newRow("scan missed")
            << "NYVEL_Scan" << 2002u << 1 << "Scan measurement test"
            << "Scan measurement test: Fail (position not reached - 'NYVEL_Scan failed (Error "
               "2002)' - 2002)"
            << 3;
    }
    void measuringFailures()
    {
        QFETCH(QString, call);
        QFETCH(unsigned int, code);
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(int, calibrations);

        TravoBench bench;
        TravoBench::Control().SetResult(bench.TablePath(), call, code, Repeat::Once);
        bench.Start({ TravoBench::Make<TravoTestOpen>(), TravoBench::Make<TravoTestMeasure>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, status);
        QVERIFY2(bench.DeveloperEntry(title).startsWith(developer),
            qPrintable(bench.DeveloperEntry(title)));
        const QStringList calls = TravoBench::Control().CallNames(bench.TablePath());
        QCOMPARE(calls.count("NYVEL_Calibrate"), calibrations);
        if (code == 0) {
            // The white-tile diagnostic follows, and the step ended at once.
            QVERIFY(bench.Harness().DeveloperLog().contains("\n      int: "));
            QCOMPARE(calls.count("NYVEL_SetPosition"), 1);
            QVERIFY(bench.Harness().UserLog().contains(cReconnectTip));
        }
    }
};

QTEST_MAIN(tst_TravoMechanics)
#include "tst_TravoMechanics.moc"
