/*
 * Runs the mechanical and measuring steps of the Travo suite on a simulated bench and checks what
 * they log. Most slots only supply rows; the bodies that run the steps live in the shared
 * TableMechanicsChecks template, which reaches this table through MechanicsRig. A row names a call
 * to refuse, the code it returns and how many calls pass first, followed by the texts expected in
 * the log. The tolerance test scripts positions instead of refusals, and has to queue them before
 * the steps run.
 */
#include "Support/TableMechanicsChecks.h"
#include "Travo/TravoTable.h"
#include "Travo/TravoTestMeasure.h"
#include "Travo/TravoTestMove.h"
#include "Travo/TravoTestOpen.h"
#include "TravoRig.h"

#include <QtTest>

#include <limits>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::Orvo::cTablePositionKind;

namespace {

// The Travo's side of the mechanics checks both table families share.
struct MechanicsRig : TravoRig
{
    using Move = TravoTestMove;
    using Measure = TravoTestMeasure;

    // The failing call comes after passing calls of it.
    static void PrepareMoveFailure(
        TravoBench& bench, const QString& call, unsigned int code, int passing)
    {
        // The refusal hits one call only. With passing 2 on NYVEL_SetPosition, the move test's
        // call and the first target pass, the third call returns the code, and the calls after it
        // work again.
        Control().SetResult(bench.TablePath(), call, code, Repeat::Once, passing);
    }
    // After the white-tile diagnostic the step ended at once.
    static void CheckMeasuringFailure(const QStringList& calls, unsigned int code)
    {
        // Code 0 marks the row whose move claims success without moving. One NYVEL_SetPosition
        // call shows that the step neither retried nor went on to another position. With other
        // codes the count is left unchecked.
        if (code == 0)
            QCOMPARE(calls.count("NYVEL_SetPosition"), 1);
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return TravoBench::Control(); }
};
using Checks = QuillonTest::TableMechanicsChecks<MechanicsRig>;

// In the mechanical rows a missed position (2002) goes with the obstacle tip, while 2003, 10 and
// 52 go with the reconnect tip.
const QString cObstacleTip = QString::fromLatin1(TravoRig::cObstacleTip);
const QString cReconnectTip = QString::fromLatin1(TravoRig::cReconnectTip);

// Returns the entries that are not a success, so a failed comparison with an empty list prints the
// offending entries themselves.
QStringList SuccessfulEntries(const TravoBench& bench, const QStringList& titles)
{
    QStringList missing;
    for (const QString& title : titles) {
        // A success may carry details in parentheses. Testing only for the prefix "Successful"
        // would also accept other text run on behind the word.
        if (bench.DeveloperEntry(title) != title + ": Successful"
            && !bench.DeveloperEntry(title).startsWith(title + ": Successful ("))
            missing << bench.DeveloperEntry(title);
    }
    return missing;
}

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus _data, so the two
// names have to change together.
class tst_TravoMechanics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // x and y are what the table reads back, not where it is sent. The deviation is target minus
    // read-back, written with one decimal behind the zero-based index of the target: 150 - 148.5
    // gives "1:1.5/0.0".
    void movesWithinTheTolerance_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("deviation");

        const float nan = std::numeric_limits<float>::quiet_NaN();
        // The second target is (150, 130); the others read back exactly.
        QTest::newRow("just below 1.0") << 149.01f << 130.0f << true << "1:1.0/0.0";
        // The limit itself is already a failure. The text equals that of the row before, because
        // 0.99 is also written as 1.0, so the verdict has to come from the unrounded value.
        QTest::newRow("exactly 1.0 in x") << 149.0f << 130.0f << false << "1:1.0/0.0";
        // 130 - 131 is -1.0: the size of the deviation counts, not its sign.
        QTest::newRow("exactly -1.0 in y") << 150.0f << 131.0f << false << "1:0.0/-1.0";
        QTest::newRow("beyond") << 148.5f << 130.0f << false << "1:1.5/0.0";
        QTest::newRow("half a unit either way") << 150.5f << 129.5f << true << "1:-0.5/0.5";
        // Comparisons with NaN are false, so a step that asked whether the deviation is too large
        // would let this row pass. It has to ask whether the deviation is within the limit.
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
        // The queued positions are handed out in order, one for each target of the position test.
        // The row's point must stay second, since the expected deviation starts with index 1.
        TravoBench::Control().SetNextMeasurements(table, cTablePositionKind,
            { { 110.2f, 120.0f }, { x, y }, { -140.0f, 130.0f }, { -140.0f, 330.0f },
                { 150.0f, 330.0f } });
        Checks::Moves(bench, passed, deviation);
        if (passed) {
            QCOMPARE(SuccessfulEntries(bench,
                         { "Reopen test", "Home position test", "Move test", "Position test",
                             "Electrostatic foil test" }),
                QStringList());
        }
        // Joining the calls with a space makes this a check of order as well: the option is set to
        // 1 and back to 0 with no other global call between. It stands outside the condition, so a
        // failed position must not leave the option on.
        QVERIFY(TravoBench::Control()
                    .Calls(BenchControl::cGlobal)
                    .join(' ')
                    .contains("NYVEL_SetGlobalOption(NYVELT_44022, 1) NYVEL_SetGlobalOption("
                              "NYVELT_44022, 0)"));
    }

    void mechanicalFailures_data()
    {
        Checks::MechanicalFailuresColumns();

        QTest::newRow("position missed")
            << "NYVEL_SetPosition" << 2002u << 0 << "Move test"
            << "Move test: Fail (Position not reached)"
            << "Move test: Fail (position not reached - 'NYVEL_SetPosition failed (Error 2002)' - "
               "2002)"
            << cObstacleTip;
        QTest::newRow("illegal position")
            << "NYVEL_SetPosition" << 2003u << 0 << "Move test"
            << "Move test: Fail (Illegal position)"
            << "Move test: Fail (illegal position - 'NYVEL_SetPosition failed (Position outside "
               "the table)' - 2003)"
            << cReconnectTip;
        QTest::newRow("home missed")
            << "NYVEL_MoveToHomePosition" << 2002u << 0 << "Home position test"
            << "Home position test: Fail (Position not reached)"
            << "Home position test: Fail (position not reached - 'NYVEL_MoveToHomePosition failed "
               "(Error 2002)' - 2002)"
            << cObstacleTip;
        // The name behind the colon limits the refusal to this option, so other NYVEL_SetOption
        // calls still pass.
        QTest::newRow("foil refused")
            << "NYVEL_SetOption:NYVELT_EnableElectrostaticFoil" << 10u << 0
            << "Electrostatic foil test"
            << "Electrostatic foil test: Fail"
            << "Electrostatic foil test: Fail (invalid argument - 'NYVEL_SetOption failed "
               "(Invalid argument)' - 10)"
            << cReconnectTip;
        // Inside the position test's loop (the first move is the move test's): the target that
        // failed has no deviation, the loop goes on, and the deviations follow the error
        // without a separator.
        QTest::newRow("second target missed")
            << "NYVEL_SetPosition" << 2002u << 2 << "Position test"
            << "Position test: Fail (Position not reached)"
            << "Position test: Fail (position not reached - 'NYVEL_SetPosition failed (Error "
               "2002)' - 20020:-0.0/0.0, 2:0.0/-0.0, 3:0.0/-0.0, 4:0.0/-0.0)"
            << cObstacleTip;
        // The third read fails, which belongs to index 2, so that deviation is missing. "520:" is
        // the code 52 directly followed by index 0.
        QTest::newRow("position unreadable") << "NYVEL_GetPosition" << 52u << 2 << "Position test"
                                             << "Position test: Fail"
                                             << "Position test: Fail (communication error - "
                                                "'NYVEL_GetPosition failed (Error 52)' - "
                                                "520:-0.0/0.0, 1:0.0/-0.0, 3:0.0/-0.0, 4:-0.0/0.0)"
                                             << cReconnectTip;
    }
    void mechanicalFailures() { Checks::MechanicalFailure(); }

    void reopenFails_data() { Checks::ReopenFailsData(); }
    void reopenFails() { Checks::ReopenFails(); }
    void measures() { Checks::Measures(); }

    void measuringFailures_data()
    {
        // The columns have to exist before the first row is added, and each row must fill them in
        // their order.
        Checks::MeasuringFailuresColumns();

        // A move that reports success without moving leaves the Orvo off the white tile.
        QTest::newRow("not on the white tile")
            << "NYVEL_SetPosition" << 0u << 0 << 1 << "Calibration test"
            << "Calibration test: Fail (not on white tile - 'Device is not on its white tile' - 54"
            << 1 << cReconnectTip;
        QTest::newRow("calibration refused")
            << "NYVEL_Calibrate" << 53u << 0 << 1 << "Calibration test"
            << "Calibration test: Fail (USB power problem - 'NYVEL_Calibrate failed (Error 53)' - "
               "53)"
            << 1 << QString();
        // A refused recognition key does not fail the scan: the entry stays Successful and the
        // status column is 0, where the other rows have 1.
        QTest::newRow("recognition key refused")
            << "NYVEL_SetOption:RecognitionKey" << 10u << 0 << 0 << "Scan measurement test"
            << "Scan measurement test: Successful" << 3 << QString();
        // The first mode change falls in the calibration test, so the refusal shows up there and
        // not in a later measurement.
        QTest::newRow("measurement mode refused")
            << "NYVEL_SetOption:MeasurementMode" << 10u << 0 << 1 << "Calibration test"
            << "Calibration test: Fail (invalid argument - 'NYVEL_SetOption failed (Invalid "
               "argument)' - 10)"
            << 0 << QString();
        // The same code 2002 brings the obstacle tip in the mechanical rows, but no tip here.
        QTest::newRow("scan missed")
            << "NYVEL_Scan" << 2002u << 0 << 1 << "Scan measurement test"
            << "Scan measurement test: Fail (position not reached - 'NYVEL_Scan failed (Error "
               "2002)' - 2002)"
            << 3 << QString();
    }
    void measuringFailures() { Checks::MeasuringFailure(); }
};

QTEST_MAIN(tst_TravoMechanics)
#include "tst_TravoMechanics.moc"
