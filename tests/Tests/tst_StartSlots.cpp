#include "Sdk/Cadro/CadroControl.h"
#include "Sdk/Dablo/DabloControl.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Sdk/Strel/StrelControl.h"
#include "Support/ButtonPresser.h"
#include "Support/GlimoUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/RunnerHarness.h"
#include "Support/WindowFinder.h"
#include "Tests/InstrumentModels.h"
#include "Tests/TestThread.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"

#include "tests/Sdk/SimulatedBus.h"
#include <QApplication>

#include <QTest>
#include <memory>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Utilities::Time::Timing;
using namespace Korvel::Utilities::USB;
using QuillonTest::MessageBoxAnswerer;
using QuillonTest::RunnerHarness;

namespace {

using Slot = void (TestThread::*)(QString);

// A harness whose worker is the program's runner, with its start slots.
struct ProgramRunner : RunnerHarness
{
    ProgramRunner()
        : RunnerHarness(nullptr, WorkerOf<TestThread>())
    {
    }
};

enum class PathKind { Empty, Listed, Absent };

struct StartSlot
{
    Slot slot;
};

const QString cAbsentPath = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-9");

// The calls of a record that change the SDK: option writes and registrations.
QStringList Changes(const QStringList& calls)
{
    QStringList changes;
    for (const QString& call : calls) {
        if (call.contains(QLatin1String("Set")) || call.contains(QLatin1String("Register")))
            changes.append(call);
    }
    return changes;
}

BenchControl* Controls[] = { &Korvel::Sdk::Orvo::Control(), &Korvel::Sdk::Orvo3::Control(),
    &Korvel::Sdk::Dablo::Control(), &Korvel::Sdk::Strel::Control(),
    &Korvel::Sdk::Cadro::Control() };

} // namespace

Q_DECLARE_METATYPE(PathKind)
Q_DECLARE_METATYPE(StartSlot)

// The full bench: a Travo with its Orvo and a Travo3 with its Orvo3, each on the table's hub,
// and one instrument of every other model, each on a port of its own.
class tst_StartSlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstrumentModels::Register();
        // The simulated hands act after their delay on the fast clock.
        Timing::SetSpeedFactor(100);
        bed = std::make_unique<SimulatedBus>();
        root = bed->Root();
        const QString travoHub = bed->AddHub("1-1", root);
        paths[cUSB_Travo] = bed->AddInstrument(cUSB_Travo, "1-1.1", travoHub, "1000101");
        bed->AddInstrument(cUSB_Orvo, "1-1.2", travoHub, "1000102");
        const QString travo3Hub = bed->AddHub("1-2", root);
        paths[cUSB_Travo3] = bed->AddInstrument(cUSB_Travo3, "1-2.1", travo3Hub, "1000103");
        bed->AddInstrument(cUSB_Orvo3, "1-2.2", travo3Hub, "1000104");
        paths[cUSB_Orvo] = bed->AddInstrument(cUSB_Orvo, "1-3", root, "1000105");
        paths[cUSB_Orvo3] = bed->AddInstrument(cUSB_Orvo3, "1-4", root, "1000106");
        paths[cUSB_Dablo] = bed->AddInstrument(cUSB_Dablo, "1-5", root, "1000107");
        paths[cUSB_Strel] = bed->AddInstrument(cUSB_Strel, "1-6", root, "1000108");
        paths[cUSB_Glimo2] = bed->AddInstrument(cUSB_Glimo2, "1-7", root, "1000109");
    }

    void init()
    {
        for (BenchControl* control : Controls)
            control->Reset();
    }

    void modelSlots_data()
    {
        QTest::addColumn<StartSlot>("slot");
        QTest::addColumn<int>("type");
        QTest::addColumn<PathKind>("kind");
        QTest::addColumn<QString>("suite");
        QTest::addColumn<int>("status");

        const struct
        {
            const char* name;
            Slot slot;
            int type;
            const char* suite;
            const char* device;
        } models[] = {
            { "StartTestOrvo", &TestThread::StartTestOrvo, cUSB_Orvo, "Orvo Tests", "Orvo" },
            { "StartTestOrvo3", &TestThread::StartTestOrvo3, cUSB_Orvo3, "Orvo 3 Tests", "Orvo3" },
            { "StartTestTravo", &TestThread::StartTestTravo, cUSB_Travo, "Travo Tests", "Travo" },
            { "StartTestTravo3", &TestThread::StartTestTravo3, cUSB_Travo3, "Travo 3 Tests",
                "Travo3" },
            { "StartTestStrel", &TestThread::StartTestStrel, cUSB_Strel, "Strel Tests", "Strel" },
            { "StartTestDablo", &TestThread::StartTestDablo, cUSB_Dablo, "Dablo Tests", "Dablo" },
            { "StartTestGlimo2", &TestThread::StartTestGlimo2, cUSB_Glimo2, "Glimo Tests",
                "Glimo2" },
        };
        for (const auto& model : models) {
            const QString missing = QStringLiteral("No %1 instrument found").arg(model.device);
            QTest::addRow("%s empty", model.name)
                << StartSlot { model.slot } << model.type << PathKind::Empty << QString(model.suite)
                << int(Quillon::TestPass);
            QTest::addRow("%s listed", model.name)
                << StartSlot { model.slot } << model.type << PathKind::Listed
                << QString(model.suite) << int(Quillon::TestPass);
            QTest::addRow("%s absent", model.name)
                << StartSlot { model.slot } << model.type << PathKind::Absent << missing
                << int(Quillon::TestFail);
        }
    }

    // Each model's slot runs its family's suite, general information first, for an empty and
    // for the listed path, and the missing-device report for a path that is not connected.
    void modelSlots()
    {
        QFETCH(StartSlot, slot);
        QFETCH(int, type);
        QFETCH(PathKind, kind);
        QFETCH(QString, suite);
        QFETCH(int, status);

        const QString path = kind == PathKind::Empty ? QString()
            : kind == PathKind::Listed               ? paths[type]
                                                     : cAbsentPath;
        // The Strel's suite passes its print sheet with Skip; the chart reader's hands insert
        // the chart.
        QuillonTest::ButtonPresser skip(QStringLiteral("Skip"));
        ProgramRunner runner;
        runner.StartSlot(slot.slot, path);
        if (kind == PathKind::Absent)
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Ok, RealTimeout()));
        else if (type == cUSB_Glimo2)
            QVERIFY(QuillonTest::GlimoUser::PlaceOnScreen());
        // The Dablo's emission test waits for the user's Continue.
        else if (type == cUSB_Dablo)
            QVERIFY(QuillonTest::WindowFinder::ClickEmissionContinue(RealTimeout()));
        QVERIFY(Finished(runner));

        QCOMPARE(runner.status, status);
        QVERIFY(runner.events.contains(QStringLiteral("suiteName %1 / %1").arg(suite)));
        QVERIFY(!runner.entries.isEmpty());
        QCOMPARE(runner.entries.first().developer, QStringLiteral("\nGeneral Information\n"));
        const QString closing = status == Quillon::TestPass ? QStringLiteral("\n*** PASS ***\n")
                                                            : QStringLiteral("\n*** FAIL ***\n");
        QVERIFY(runner.entries.last().developer.startsWith(closing));
        QVERIFY(runner.events.last().startsWith(QLatin1String("finished")));
    }

    // The missing-device report lists, for the developer, the connected instruments of the
    // Orvo, Travo, Strel, Dablo and Glimo families under their labels, and tells the user to
    // connect the instrument.
    void missingDeviceListsConnectedFamilies()
    {
        const QString secondOrvo = bed->AddInstrument(cUSB_Orvo, "1-8", root, "1000110");

        ProgramRunner runner;
        runner.StartSlot(&TestThread::StartTestOrvo3, cAbsentPath);
        QMessageBox* box = MessageBoxAnswerer::WaitForBox(RealTimeout());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("No Orvo3 connected"));
        QCOMPARE(box->informativeText(),
            QStringLiteral("Please make sure your Orvo3 is properly connected to the computer."));
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Ok, RealTimeout()));
        QVERIFY(Finished(runner));
        bed->Remove(secondOrvo);

        const auto path = [this](int type) { return paths[type]; };
        const QString expected
            = QStringLiteral("  Orvo: %1\n           %2\n").arg(path(cUSB_Orvo), secondOrvo)
            + QStringLiteral("  Travo:  %1\n").arg(path(cUSB_Travo))
            + QStringLiteral("  Strel:  %1\n").arg(path(cUSB_Strel))
            + QStringLiteral("  Dablo: %1\n").arg(path(cUSB_Dablo))
            + QStringLiteral("  Glimo2:  %1\n").arg(path(cUSB_Glimo2));
        int report = -1;
        for (int i = 0; i < runner.entries.size(); ++i) {
            if (runner.entries[i].developer == QLatin1String("\nNo Instrument\n"))
                report = i;
        }
        QVERIFY(report >= 0);
        QCOMPARE(runner.entries[report + 1].developer, expected);
        QCOMPARE(runner.entries[report + 1].user, QString());
        // The failed message step: no developer text, the reconnect tip for the user.
        QCOMPARE(runner.entries[report + 2].developer, QString());
        QVERIFY(runner.entries[report + 2].user.startsWith(QLatin1String("\n\nTip:\n")));
        QCOMPARE(runner.title, QString());
        QCOMPARE(runner.testTitle, QStringLiteral("No Orvo3 instrument found"));
    }

    // The worker starts the Orvo and Orvo3 SDKs when it is made and resets five SDK families
    // when it goes, also without a run; a Travo3 run starts the Orvo3 SDK once more.
    void sdkLifeCycle()
    {
        const QStringList orvo3Start = { "ORVO3_SetGlobalOption(Reset, All)",
            "ORVO3_RegisterTableExtensions()", "ORVO3_SetGlobalOption(38105, 1)" };
        const QStringList orvo3End = { "ORVO3_SetGlobalOption(Reset, All)" };
        {
            TestThread worker(nullptr);
            QCOMPARE(
                Changes(Korvel::Sdk::Orvo3::Control().Calls(BenchControl::cGlobal)), orvo3Start);
            QCOMPARE(Changes(Korvel::Sdk::Orvo::Control().Calls(BenchControl::cGlobal)),
                QStringList(
                    { "NYVEL_SetGlobalOption(Reset, All)", "NYVEL_RegisterTableExtensions()" }));
            for (BenchControl* control : { &Korvel::Sdk::Dablo::Control(),
                     &Korvel::Sdk::Strel::Control(), &Korvel::Sdk::Cadro::Control() })
                QVERIFY(Changes(control->Calls(BenchControl::cGlobal)).isEmpty());
        }
        QCOMPARE(Changes(Korvel::Sdk::Orvo3::Control().Calls(BenchControl::cGlobal)),
            orvo3Start + orvo3End);
        QCOMPARE(Changes(Korvel::Sdk::Orvo::Control().Calls(BenchControl::cGlobal)).last(),
            QStringLiteral("NYVEL_SetGlobalOption(Reset, All)"));
        QCOMPARE(Changes(Korvel::Sdk::Strel::Control().Calls(BenchControl::cGlobal)),
            QStringList({ "STREL_SetOption(Reset, All)" }));
        QCOMPARE(Changes(Korvel::Sdk::Dablo::Control().Calls(BenchControl::cGlobal)),
            QStringList({ "DABLO_SetOption(Reset, All)" }));
        QVERIFY(Korvel::Sdk::Cadro::Control().Calls(BenchControl::cGlobal).isEmpty());

        Korvel::Sdk::Orvo3::Control().ClearCalls(BenchControl::cGlobal);
        {
            ProgramRunner runner;
            runner.StartSlot(&TestThread::StartTestTravo3, QString());
            QVERIFY(Finished(runner));
            QCOMPARE(runner.status, int(Quillon::TestPass));
        }
        // Besides the table options that the Travo3 tests set.
        QCOMPARE(Changes(Korvel::Sdk::Orvo3::Control().Calls(BenchControl::cGlobal))
                     .filter(QRegularExpression(QStringLiteral("^(?!.*ORVO3T_)"))),
            orvo3Start + orvo3Start + orvo3End);
        // The suite closed the table's device it had chosen.
        QVERIFY(Korvel::Sdk::Orvo3::Control()
                    .Calls(paths[cUSB_Travo3])
                    .contains(QStringLiteral("ORVO3_CloseDevice()")));
    }

private:
    // Real time for a run to end: the bench's clock runs fast, but it waits for a GUI thread
    // that a loaded machine runs slowly.
    static int RealTimeout() { return RunnerHarness::cLongestRunMs; }

    // Waits for the end of the run; one that does not end is stopped, and a box it left open
    // is closed, so that a failing case cannot hang the others.
    static bool Finished(RunnerHarness& runner)
    {
        if (runner.WaitFinished(RealTimeout()))
            return true;
        runner.Abort();
        MessageBoxAnswerer::Click(QMessageBox::Ok, 1000);
        runner.WaitFinished(RealTimeout());
        return false;
    }

    std::unique_ptr<SimulatedBus> bed;
    QString root;
    std::map<int, QString> paths;
};

QTEST_MAIN(tst_StartSlots)
#include "tst_StartSlots.moc"
