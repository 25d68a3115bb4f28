#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Support/MessageBoxAnswerer.h"

#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <vector>

namespace QuillonTest {

// The mechanics and measurement tests' checks that both table families share. Rig is the
// family's table traits with its Bench, its Open, Move and Measure tests and its SDK's prefix
// (Sdk, "NYVEL_"); each family sets up the table's answers and runs these checks.
template <class Rig> class TableMechanicsChecks
{
public:
    using Bench = typename Rig::Bench;

    static QString Sdk(const QString& call) { return QLatin1String(Rig::Sdk) + call; }

    static void StartMove(Bench& bench)
    {
        bench.Start({ Bench::template Make<typename Rig::Open>(),
            Bench::template Make<typename Rig::Move>() });
    }
    static void StartMeasure(Bench& bench)
    {
        bench.Start({ Bench::template Make<typename Rig::Open>(),
            Bench::template Make<typename Rig::Measure>() });
    }

    // The move test, the second target off by the deviation the table was given: the verdict,
    // the deviations, and the calls that bracket the test.
    static void Moves(Bench& bench, bool passed, const QString& deviation)
    {
        StartMove(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, passed ? 0 : 1);
        const QString verdict = passed ? "Successful" : "Fail";
        QCOMPARE(bench.UserEntry("Position test"), "Position test: " + verdict);
        QCOMPARE(bench.DeveloperEntry("Position test"),
            "Position test: " + verdict + " (0:0.0/0.0, " + deviation
                + ", 2:0.0/0.0, 3:0.0/0.0, 4:0.0/0.0)");
        if (!passed) {
            QVERIFY(bench.Harness().UserLog().contains(Rig::cReconnectTip));
            QVERIFY(!bench.Harness().DeveloperLog().contains("Electrostatic foil test"));
        }
        // The open through the table brackets the reopening; the tear-down leaves the table
        // without foil, at home and without hold, also after a failure.
        const QStringList calls = Bench::Control().Calls(bench.TablePath());
        const int reopen = calls.indexOf(Sdk("CloseDevice()"));
        QVERIFY(reopen > 0);
        QCOMPARE(calls.at(reopen + 1), Sdk("OpenDevice()"));
        QCOMPARE(calls.mid(calls.size() - 4, 3),
            QStringList(
                { Sdk(QString("SetOption(%1, 0)").arg(Rig::cFoilKey)), Sdk("MoveToHomePosition()"),
                    Sdk(QString("SetOption(%1, 0)").arg(Rig::cHoldKey)) }));
    }

    // The move test with one of the table's answers refused: the call, its code, the calls
    // that pass before it (as the family counts them), the step's title and texts, the tip.
    static void MechanicalFailuresColumns()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<int>("passing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("tip");
    }
    // The step's texts, the tip, and no repeat question.
    static void MechanicalFailure()
    {
        QFETCH(QString, call);
        QFETCH(unsigned int, code);
        QFETCH(int, passing);
        QFETCH(QString, title);
        QFETCH(QString, tip);
        Bench bench;
        Rig::PrepareMoveFailure(bench, call, code, passing);
        StartMove(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QTEST(bench.UserEntry(title), "user");
        QTEST(bench.DeveloperEntry(title), "developer");
        QVERIFY2(bench.Harness().UserLog().contains("Tip:\n" + tip),
            qPrintable(bench.Harness().UserLog()));
        QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
    }

    // Unplugged after the suite found it, or refused: the reopening reports why, and the test
    // ends with it.
    static void ReopenFailsData()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        QTest::newRow("table unplugged")
            << true << "Reopen: Fail (Instrument disconnected)"
            << "Reopen test: Fail (device not connected - 'Device is not connected' - 12)";
        QTest::newRow("open refused") << false << "Reopen: Fail"
                                      << "Reopen test: Fail (communication error - '"
                + Sdk("OpenDevice") + " failed (Error 52)' - 52)";
    }
    static void ReopenFails()
    {
        QFETCH(bool, unplugged);
        Bench bench;
        auto suite = std::make_shared<typename Bench::SelectedTests>(&bench, bench.TablePath(),
            std::vector<typename Bench::Factory> { Bench::template Make<typename Rig::Move>() });
        if (unplugged)
            Bench::Bus().Remove(bench.TablePath());
        else
            Bench::Control().SetResult(bench.TablePath(), Sdk("OpenDevice"), 52);
        bench.Harness().Start(suite);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QTEST(bench.UserEntry("Reopen"), "user");
        QTEST(bench.DeveloperEntry("Reopen test"), "developer");
        QVERIFY(bench.DeveloperEntry("Home position test").isEmpty());
    }

    // A healthy table: three calibrations, the spot and scan measurements, then home.
    static void Measures()
    {
        Bench bench;
        StartMeasure(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        for (const char* title :
            { "Calibration test", "Spot measurement test", "Scan measurement test" }) {
            QCOMPARE(bench.DeveloperEntry(title), QString(title) + ": Successful");
            QCOMPARE(bench.UserEntry(title), QString(title) + ": Successful");
        }
        const QStringList calls = Bench::Control().CallNames(bench.TablePath());
        QCOMPARE(calls.count(Sdk("Calibrate")), 3);
        QCOMPARE(calls.mid(calls.size() - 3, 2),
            QStringList({ Sdk("MoveToHomePosition"), Sdk("SetOption") }));
    }

    // The measurement test with one of the table's answers refused: the call, its code, the
    // calls that pass before it, the outcome, the step's title, how its developer entry
    // starts, how often it calibrated, and a tip ("": none checked).
    static void MeasuringFailuresColumns()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<int>("passing");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<int>("calibrations");
        QTest::addColumn<QString>("tip");
    }
    // The outcome, the entry, the white-tile value after a calibration's codes, the
    // calibrations and the tip; then what the family checks besides.
    static void MeasuringFailure()
    {
        QFETCH(QString, call);
        QFETCH(unsigned int, code);
        QFETCH(int, passing);
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(int, calibrations);
        QFETCH(QString, tip);
        Bench bench;
        Bench::Control().SetResult(
            bench.TablePath(), call, code, Korvel::Sdk::Bench::Repeat::Once, passing);
        StartMeasure(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, status);
        QVERIFY2(bench.DeveloperEntry(title).startsWith(developer),
            qPrintable(bench.Harness().DeveloperLog()));
        if (developer.endsWith(" - 54") || developer.endsWith(" - 13"))
            QVERIFY(bench.Harness().DeveloperLog().contains(developer + "\n      int: "));
        const QStringList calls = Bench::Control().CallNames(bench.TablePath());
        QCOMPARE(calls.count(Sdk("Calibrate")), calibrations);
        if (!tip.isEmpty())
            QVERIFY(bench.Harness().UserLog().contains("Tip:\n" + tip));
        Rig::CheckMeasuringFailure(calls, code);
    }
};

} // namespace QuillonTest
