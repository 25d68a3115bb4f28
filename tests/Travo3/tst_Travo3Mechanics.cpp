/*
 * Checks the Travo3's moves, home position, foil, calibration and measurements, both when they
 * work and when one SDK call is made to fail. MechanicsRig supplies the Travo3's types, texts and
 * failure scripting to the shared Checks, which run the tests; the data rows here say which call
 * fails, with which code, after how many good calls, and what the logs must then show. Stop
 * offsets are set through knobs on the simulated table, so a deviation in a text follows from the
 * offset a row has chosen.
 */
#include "Sdk/Bench/ScanningTable.h"
#include "Support/TableMechanicsChecks.h"
#include "Tests/TablePositions.h"
#include "Travo3/Travo3Table.h"
#include "Travo3/Travo3TestMeasure.h"
#include "Travo3/Travo3TestMove.h"
#include "Travo3/Travo3TestOpen.h"
#include "Travo3Rig.h"

#include <QPointF>
#include <QtTest>

using Korvel::Sdk::Bench::Repeat;
using Korvel::Sdk::Bench::ScanningTable;

namespace {

// The table stops on each target.
void StopsOnTheTargets(const QString& table)
{
    // The knob's name is built from the target's coordinates, so each target has an offset of its
    // own; a zero point makes the table stop exactly there.
    for (const auto target : TablePositions::cTargets<ORVO3_Point>)
        Travo3Bench::Control().SetKnob(
            table, ScanningTable::StopOffsetKnob({ target.x, target.y }), QPointF());
}

// The Travo3's side of the mechanics checks both table families share.
struct MechanicsRig : Travo3Rig
{
    using Move = Travo3TestMove;
    using Measure = Travo3TestMeasure;

    // The table stops on its targets; passing counts the position test's moves before the
    // failing one, after the move test's own move.
    static void PrepareMoveFailure(
        Travo3Bench& bench, const QString& call, unsigned int code, int passing)
    {
        // Without this the table's own stop offsets would show up in the deviations, and the rows
        // expect 0.0/0.0 for the targets that were reached.
        StopsOnTheTargets(bench.TablePath());
        // The move test calls ORVO3_SetPosition once before the position test does. With passing 2
        // the first 3 calls succeed and the fourth, the move to the third target, fails. With
        // passing 0 nothing is added, so the move test's own call fails. Other calls, such as
        // ORVO3_GetPosition, are counted as given.
        Travo3Bench::Control().SetResult(bench.TablePath(), call, code, Repeat::Once,
            call == "ORVO3_SetPosition" && passing ? passing + 1 : passing);
    }
    // Whatever the outcome, the carriage is home and the hold released.
    static void CheckMeasuringFailure(const QStringList& calls, unsigned int)
    {
        // Takes the two calls before the last one: of 10 calls, those at index 7 and 8. The last
        // call itself is not compared.
        QCOMPARE(calls.mid(calls.size() - 3, 2),
            QStringList({ "ORVO3_MoveToHomePosition", "ORVO3_SetOption" }));
    }
};
using Checks = QuillonTest::TableMechanicsChecks<MechanicsRig>;

// The rig keeps its tips as plain character constants; the rows below pass them on as QString.
const QString cObstacleTip = QString::fromLatin1(Travo3Rig::cObstacleTip);
const QString cMountingTip = QString::fromLatin1(Travo3Rig::cMountingTip);
const QString cReconnectTip = QString::fromLatin1(Travo3Rig::cReconnectTip);

} // namespace

// The Travo3 mechanics and measurement tests on an Orvo3 mounted on its table.
class tst_Travo3Mechanics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The deviation is the target minus the place where the table stopped, so its sign is opposite
    // to the offset, and the number before the colon is the target's index from 0. An offset of
    // 0.99 gives -0.99, printed as -1.0, and still passes: the verdict comes from the unrounded
    // value.
    void movesWithinTheTolerance_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("deviation");

        // Where the table stops off the second target, (150, 130); it stops on the others.
        QTest::newRow("just below 1.0") << QPointF(0.99, 0.0) << true << "1:-1.0/0.0";
        // The limit itself is already a failure, on either axis and in either direction.
        QTest::newRow("exactly 1.0 in x") << QPointF(-1.0, 0.0) << false << "1:1.0/0.0";
        QTest::newRow("exactly 1.0 in y") << QPointF(0.0, 1.0) << false << "1:0.0/-1.0";
        QTest::newRow("half either way") << QPointF(0.5, -0.5) << true << "1:-0.5/0.5";
    }
    void movesWithinTheTolerance()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, passed);
        QFETCH(QString, deviation);

        Travo3Bench bench;
        // All targets are set to zero first and the second one is changed afterwards; in the other
        // order the row's offset would be overwritten.
        StopsOnTheTargets(bench.TablePath());
        Travo3Bench::Control().SetKnob(
            bench.TablePath(), ScanningTable::StopOffsetKnob({ 150.0f, 130.0f }), offset);
        Checks::Moves(bench, passed, deviation);
    }

    // A row gives the failing call, its code, the good calls before it, the test it hits, the
    // user's and the developer's entry, and the tip. In the position test's entry the code runs
    // straight into the first deviation: "20030:0.0/0.0" is code 2003 followed by target 0.
    void mechanicalFailures_data()
    {
        Checks::MechanicalFailuresColumns();

        QTest::newRow("position missed")
            << "ORVO3_SetPosition" << 2002u << 0 << "Move test"
            << "Move test: Fail (Position not reached)"
            << "Move test: Fail (position not reached - 'ORVO3_SetPosition failed (Position not "
               "reached)' - 2002)"
            << cObstacleTip;
        // The move to the third target fails: its entry is missing, the others stay.
        QTest::newRow("third target missed")
            << "ORVO3_SetPosition" << 2003u << 2 << "Position test"
            << "Position test: Fail (Illegal position)"
            << "Position test: Fail (illegal position - 'ORVO3_SetPosition failed (Position "
               "outside the table)' - 20030:0.0/0.0, 1:0.0/0.0, 3:0.0/0.0, 4:0.0/0.0)"
            << cReconnectTip;
        // Code 2004 has its own advice: the tip is about mounting the Orvo3, not about
        // reconnecting.
        QTest::newRow("not mounted")
            << "ORVO3_MoveToHomePosition" << 2004u << 0 << "Home position test"
            << "Home position test: Fail (Orvo 3 not mounted properly on Travo 3)"
            << "Home position test: Fail (Orvo 3 not mounted properly on Orvo3Travo - "
               "'ORVO3_MoveToHomePosition failed (No Orvo3 mounted on the table)' - 2004)"
            << cMountingTip;
        // The third target's position cannot be read: its entry is missing, the others stay.
        QTest::newRow("position unreadable")
            << "ORVO3_GetPosition" << 52u << 2 << "Position test"
            << "Position test: Fail"
            << "Position test: Fail (communication error - 'ORVO3_GetPosition failed (Error 52)' "
               "- 520:0.0/0.0, 1:0.0/0.0, 3:0.0/0.0, 4:0.0/0.0)"
            << cReconnectTip;
        // The part after the colon narrows the failure to the call that sets this one option.
        QTest::newRow("foil refused")
            << "ORVO3_SetOption:ORVO3T_EnableElectrostaticFoil" << 10u << 0
            << "Electrostatic foil test"
            << "Electrostatic foil test: Fail"
            << "Electrostatic foil test: Fail (invalid argument - 'ORVO3_SetOption failed "
               "(Invalid argument)' - 10)"
            << cReconnectTip;
    }
    void mechanicalFailures() { Checks::MechanicalFailure(); }

    void reopenFails_data() { Checks::ReopenFailsData(); }
    void reopenFails() { Checks::ReopenFails(); }
    void measures() { Checks::Measures(); }

    void measuringFailures_data()
    {
        Checks::MeasuringFailuresColumns();

        // A move that reports success without moving leaves the Orvo3 off the white tile.
        QTest::newRow("not on the white tile")
            << "ORVO3_SetPosition" << 0u << 0 << 1 << "Calibration test"
            << "Calibration test: Fail (not on white tile - 'Device is not on its white tile' - "
               "54"
            << 1 << cReconnectTip;
        // One good call comes first, so the first calibration passes and the second is refused.
        QTest::newRow("second calibration refused")
            << "ORVO3_Calibrate" << 53u << 1 << 1 << "Calibration test"
            << "Calibration test: Fail (USB power problem - 'ORVO3_Calibrate failed (USB power "
               "too low)' - 53)"
            << 2 << cReconnectTip;
        QTest::newRow("spot measurement refused")
            << "ORVO3_TriggerMeasurement" << 13u << 0 << 1 << "Spot measurement test"
            << "Spot measurement test: Fail (device not calibrated - 'ORVO3_TriggerMeasurement "
               "failed (Measurement mode is not calibrated)' - 13"
            << 3 << cReconnectTip;
        // A refused recognition key is tolerated: the run ends with status 0, the scan still
        // succeeds and no tip is expected.
        QTest::newRow("recognition key refused")
            << "ORVO3_SetOption:RecognitionKey" << 10u << 0 << 0 << "Scan measurement test"
            << "Scan measurement test: Successful" << 3 << QString();
        // The SDK reports the missing Orvo3 from the scan with the same code 2004 as from the home
        // move, so the mounting tip is expected here too.
        QTest::newRow("scan without the Orvo3")
            << "ORVO3_Scan" << 2004u << 0 << 1 << "Scan measurement test"
            << "Scan measurement test: Fail (Orvo 3 not mounted properly on Orvo3Travo" << 3
            << cMountingTip;
    }
    void measuringFailures() { Checks::MeasuringFailure(); }
};

QTEST_MAIN(tst_Travo3Mechanics)
#include "tst_Travo3Mechanics.moc"
