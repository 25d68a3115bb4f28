/*
 * Runs the result disposer checks shared by both table families with the Travo3's rig. A data row
 * gives the codes of a step and the expected verdict and texts; the slots hand these to Checks,
 * which works on the world held in mWorld. That world is built before a row and destroyed after
 * it, so a row does not inherit the world of the one before.
 */
#include "Support/TableResultDisposerChecks.h"
#include "Travo3/Orvo3ResultDisposer.h"
#include "Travo3/Travo3Table.h"
#include "Travo3Rig.h"

#include <QtTest>

namespace {

// The Travo3's side of the result disposer rows both table families share.
struct DisposerRig : Travo3Rig
{
    using TableSuite = Travo3Suite;

    // The white-tile value that a calibration's codes add.
    template <class World> static void Prepare(World& world)
    {
        // The rows for codes 54 and 13 expect this number back as "int: 812" in the developer
        // text; change both together.
        Travo3Bench::Control().SetOption(world.bench.TablePath(), "30002", "812");
    }
};
using Checks = QuillonTest::TableResultDisposerChecks<DisposerRig>;

} // namespace

class tst_Orvo3ResultDisposer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Checks::World> mWorld;

private Q_SLOTS:
    void init() { Checks::Init(mWorld); }
    void cleanup() { mWorld.reset(); }

    void recordsTheVerdictAndTheTexts_data()
    {
        Checks::RecordsData();
        using Codes = QList<unsigned int>;
        // The later 0 does not wipe out the earlier failure: codes 51, 0 still expect the text of
        // 51.
        QTest::newRow("failed, not recorded, then 0")
            << false << Codes { 51, 0 } << true << false << "T: Fail (Instrument is already in use)"
            << "T: Fail (device is already in use - 'E' - 7)" << QString();
        QTest::newRow("not on the white tile: its value, no user text")
            << true << Codes { 54 } << true << false << "T: Fail"
            << "T: Fail (not on white tile - 'E' - 7\n      int: 812)" << QString();
        QTest::newRow("not calibrated: its value")
            << true << Codes { 13 } << true << false << "T: Fail"
            << "T: Fail (device not calibrated - 'E' - 7\n      int: 812)" << QString();
    }
    void recordsTheVerdictAndTheTexts() { Checks::Records(*mWorld); }
    void writesAlsoWhenTheStepThrows() { Checks::WritesAlsoWhenTheStepThrows(*mWorld); }
};

QTEST_MAIN(tst_Orvo3ResultDisposer)
#include "tst_Orvo3ResultDisposer.moc"
