/*
 * Checks which verdict and texts a result disposer writes for a result code, which diagnostic it
 * adds for the white tile, and which tables and tests the suite lists. The rows shared by both
 * table families come from TableResultDisposerChecks, which DisposerRig supplies with the Travo's
 * types. Each test works on its own world: a bench with a simulated table, and a suite that holds
 * the table's device. Options and forced results set through TravoBench::Control() decide what the
 * code under test reads back.
 */
#include "Support/TableResultDisposerChecks.h"
#include "Travo/NyvelResultDisposer.h"
#include "Travo/TravoTable.h"
#include "TravoRig.h"

#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;

namespace {

// The Travo's side of the result disposer rows both table families share.
struct DisposerRig : TravoRig
{
    using TableSuite = TravoSuite;

    // A template, because the world type comes from Checks, which is itself built on this rig. The
    // device has to open without error before the checks can use it.
    template <class World> static void Prepare(World& world)
    {
        QCOMPARE(NYVEL_OpenDevice(world.suite.Dev()), 0u);
    }
};
using Checks = QuillonTest::TableResultDisposerChecks<DisposerRig>;

} // namespace

class tst_NyvelResultDisposer : public QObject
{
    Q_OBJECT

private:
    // init() and cleanup() run around each data row, so each row gets a new world.
    std::unique_ptr<Checks::World> mWorld;

private Q_SLOTS:
    void init() { Checks::Init(mWorld); }
    void cleanup() { mWorld.reset(); }

    void recordsTheVerdictAndTheTexts_data()
    {
        // Declares the columns, so it has to come first; the rows below must fill them in the same
        // order.
        Checks::RecordsData();
        using Codes = QList<unsigned int>;
        // The good call (0) before the bad one (51) does not hide the failure.
        QTest::newRow("failed, not recorded")
            << false << Codes { 0, 51 } << true << false << "T: Fail (Instrument is already in use)"
            << "T: Fail (device is already in use - 'E' - 7)" << QString();
        QTest::newRow("illegal position")
            << true << Codes { 2003 } << true << false << "T: Fail (Illegal position)"
            << "T: Fail (illegal position - 'E' - 7)" << QString();
        QTest::newRow("no user text") << true << Codes { 11 } << true << false << "T: Fail"
                                      << "T: Fail (device not open - 'E' - 7)" << QString();
        // Code 0, yet the verdict is Fail; with no error code to explain, both texts stay bare.
        QTest::newRow("own check fails") << true << Codes { 0 } << false << false << "T: Fail"
                                         << "T: Fail" << QString();
    }
    void recordsTheVerdictAndTheTexts() { Checks::Records(*mWorld); }
    void writesAlsoWhenTheStepThrows() { Checks::WritesAlsoWhenTheStepThrows(*mWorld); }

    void addsTheWhiteTileDiagnostic_data()
    {
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<QString>("dirtSwitch");
        QTest::addColumn<bool>("firstModeRefused");
        QTest::addColumn<bool>("secondPoint");
        QTest::addColumn<QString>("diagnostic");

        const QString first = "\n    int: i, sint: s, tol: t";
        const QString dirt = "\n    dirt dE: d, lim dirt dE: l, move offset: m";
        const QString p1 = "\n    P1: p1  (a, b)";
        const QString p2 = "\n    P2: p2  (c, e)";
        // The points come once for each measurement mode the instrument takes: three times here,
        // twice in the next row, where the first mode is refused. The dirt line appears only if
        // the switch reads exactly "1".
        QTest::newRow("every line")
            << 54u << "1" << false << true << first + dirt + p1 + p2 + p1 + p2 + p1 + p2;
        QTest::newRow("01 is not 1; a refused mode adds nothing")
            << 54u << "01" << true << true << first + p1 + p2 + p1 + p2;
        QTest::newRow("not calibrated, no second point")
            << 13u << "" << false << false << first + p1 + p1 + p1;
    }
    void addsTheWhiteTileDiagnostic()
    {
        QFETCH(unsigned int, code);
        QFETCH(QString, dirtSwitch);
        QFETCH(bool, firstModeRefused);
        QFETCH(bool, secondPoint);
        QFETCH(QString, diagnostic);

        const QString table = mWorld->bench.TablePath();
        // The short values show in the expected text where each option went. An empty value at
        // 59002 drops the P2 line, although the two values that belong to it are still set.
        const QList<QPair<const char*, QString>> values { { "30002", "i" }, { "NYVELT_3003", "s" },
            { "NYVELT_44351", "t" }, { "NYVELT_44352", dirtSwitch }, { "NYVELT_44355", "d" },
            { "NYVELT_44354", "l" }, { "NYVELT_44353", "m" }, { "59001", "p1" }, { "29141", "a" },
            { "29142", "b" }, { "59002", secondPoint ? "p2" : "" }, { "29143", "c" },
            { "29144", "e" } };
        for (const auto& [key, value] : values)
            TravoBench::Control().SetOption(table, key, value);
        // Refuses one call only, so the modes after it are accepted.
        if (firstModeRefused)
            TravoBench::Control().SetResult(table, "NYVEL_SetOption:MeasurementMode", 10);

        Checks::Probe probe(&mWorld->suite);
        probe.Run([code](NyvelResultDisposer& result) { return result.Evaluate(code); }, true);
        QCOMPARE(probe.user, "T: Fail");
        // The disposer indents the diagnostic two spaces deeper, so the four spaces after each
        // line break become six.
        QCOMPARE(probe.developer,
            "T: Fail (" + NyvelSingleTest::ResultString(code) + " - 'E' - 7"
                + QString(diagnostic).replace("\n", "\n  ") + ")");
        QCOMPARE(probe.CustomFailTip(), QString());
        // The instrument stays in the last mode it took.
        QCOMPARE(NyvelSingleTest::GetOption("MeasurementMode", mWorld->suite.Dev()),
            "DualReflectanceSpot");
    }

    void listsTheConnectedTables_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("tables");

        QStringList many;
        // Joined, the 40 paths come to about 2100 characters, so a short fixed buffer would cut
        // the list.
        for (int i = 0; i < 40; ++i)
            many << QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-%1/1-%1.1").arg(i);
        QTest::newRow("none") << "" << QStringList();
        // Splits into "/a", "", "/b" and ""; the two empty parts are dropped.
        QTest::newRow("empty parts dropped") << "/a;;/b;" << QStringList { "/a", "/b" };
        QTest::newRow("a long list is not cut") << many.join(';') << many;
    }
    void listsTheConnectedTables()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, tables);
        QCOMPARE(TravoSuite::UsbConnectionNames(), QStringList { mWorld->bench.TablePath() });
        TravoBench::Control().SetOption(BenchControl::cGlobal, "NYVELT_44012", option);
        QCOMPARE(TravoSuite::UsbConnectionNames(), tables);
        QCOMPARE(TravoSuite::SDKVersion(), "2.1.0");
    }

    // The suite holds the table's device, found by its table path, and lists the Travo tests.
    void findsItsTable()
    {
        QCOMPARE(NyvelSingleTest::GetOption("NYVELT_DevicePath", mWorld->suite.Dev()),
            mWorld->bench.TablePath());
        // A path that no table has leaves the suite without a device, yet it still lists its
        // tests, as setting them up needs none.
        TravoSuite elsewhere(&mWorld->bench, "/sys/devices/none");
        QVERIFY(!elsewhere.Dev());
        elsewhere.SetupSuite();
        QStringList names;
        for (int i = 0; i < elsewhere.NumberOfTests(); ++i)
            names << elsewhere.GetTest(i)->GetDeveloperName();
        QCOMPARE(names,
            QStringList({ "General Information", "Open Travo instrument", "Open Travo instrument",
                "Orvo connection", "Travo mechanic", "Travo measure" }));
        QCOMPARE(mWorld->suite.GetDeviceTypeName(), "Travo");
    }
};

QTEST_MAIN(tst_NyvelResultDisposer)
#include "tst_NyvelResultDisposer.moc"
