#pragma once

#include "Support/InstructionSheetUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/WhiteTransferSteps.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <memory>

namespace QuillonTest {

// The white transfer's rows and checks that both table families share. Rig is the family's
// table traits with the family's Bench, Sheet and white-transfer Test, the events the test
// passes over (cReadyToScan, cTableAttached), the table's and the instrument's names
// (cTableName, cInstrument), the serial numbers on the bench (cOrvoSerial, cTableSerial), the
// texts of the sheet and the log that name them (cWhiteRequest, cDisconnectedText), how the
// table's white base reads (StoredBase) and the family's set-ups.
template <class Rig> class TableWhiteTransferChecks
{
public:
    using Bench = typename Rig::Bench;
    // What the test changes on the bench before the run.
    using Script = std::function<void(Bench&)>;

    static constexpr const char* cCalibrationRequest = "press the measurement button";
    static constexpr const char* cReplugText = "Disconnect the Orvo with serial number";

    static QString Table() { return QString::fromLatin1(Rig::cTableName); }
    static QString WhiteTitle() { return "Measure " + Table() + " White Reference"; }
    static QString InsertTitle() { return "Insert Orvo into " + Table(); }
    static QString SaveTitle() { return "Save new White Base in " + Table(); }
    static QStringList Titles()
    {
        return { "Connection", "Connect Orvo as standalone instrument", "Orvo Calibration",
            WhiteTitle(), InsertTitle(), SaveTitle() };
    }

    static void Run(Bench& bench, const QString& path = QString())
    {
        bench.Start(std::make_shared<typename Rig::WhiteTransferSuite>(
            &bench, path.isEmpty() ? bench.TablePath() : path));
    }

    // The user at the bench: presses Continue whenever the sheet offers it and, unless the
    // hands alone do it, the instrument's button whenever the sheet asks for it.
    static InstructionSheetUser User(Bench& bench, bool pressesButton = true)
    {
        InstructionSheetUser::Press press;
        if (pressesButton) {
            const QString orvo = bench.OrvoPath();
            press = [orvo] { Bench::Control().FireEvent(orvo, Rig::cButtonPressed); };
        }
        return InstructionSheetUser(bench, { cCalibrationRequest, Rig::cWhiteRequest }, press,
            { "Travo2NyvelRevA.png", "Travo2NyvelRevE.png" });
    }

    // Follows the sheet until the run is over; a run that is stuck is stopped, and fails.
    static bool Follow(Bench& bench, InstructionSheetUser& user)
    {
        if (user.LookUntil([&bench] { return bench.Harness().status >= 0; }, 30000))
            return bench.WaitFinished();
        bench.Harness().Abort();
        bench.WaitFinished();
        return false;
    }

    // No table and no instrument is left open.
    static bool Released()
    {
        typename Rig::Device** devices = nullptr;
        std::uint32_t count = 0;
        Rig::GetDevices(&devices, &count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (Rig::GetConnectionStatus(devices[i]) & (Rig::cOpen | Rig::cTableOpen))
                return false;
        }
        return count > 0;
    }

    // The whole procedure with the bench's hands and a user who presses Continue and the
    // button; the picture of the replugging follows the instrument's hardware revision.
    static void TransferData()
    {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("picture");
        QTest::newRow("revision B") << "B"
                                    << "Travo2NyvelRevA.png";
        QTest::newRow("revision E") << "E"
                                    << "Travo2NyvelRevE.png";
        QTest::newRow("no revision") << ""
                                     << "Travo2NyvelRevA.png";
    }
    static void Transfer()
    {
        QFETCH(QString, revision);
        QFETCH(QString, picture);
        Bench bench;
        bench.Control().SetOption(bench.OrvoPath(), "HWRevision", revision);
        Rig::PrepareTransfer(bench);
        const QString before = Rig::StoredBase(bench);
        Run(bench);
        InstructionSheetUser user = User(bench);
        QVERIFY(Follow(bench, user));
        QCOMPARE(user.Picture(), picture);
        QCOMPARE(bench.Harness().status, 0);
        for (const QString& title : Titles())
            QCOMPARE(bench.DeveloperEntry(title), title + ": Successful");
        // The instrument sat on the table: the sheet asked to unplug it first.
        QCOMPARE(user.Texts().filter("Unplug your Orvo from the " + Table()).size(), 1);
        QCOMPARE(user.Texts()
                     .filter(QString("Disconnect the Orvo with serial number %1 and connect it to "
                                     "the %2 with serial number %3.")
                                 .arg(Rig::cOrvoSerial, Table(), Rig::cTableSerial))
                     .size(),
            1);
        // The table holds the new white base.
        QVERIFY(Rig::StoredBase(bench) != before);
        Rig::CheckTransferred(bench);
        // Checked at the start and opened once more when the instrument is back on it, however
        // often the replugging step looked at the bus.
        QCOMPARE(
            bench.Control().CallNames(bench.TablePath()).count(QString(Rig::Sdk) + "OpenDevice"),
            2);
        QVERIFY(Released());
        QTRY_VERIFY(!user.Sheet());
        QTRY_VERIFY(bench.template findChildren<typename Rig::Sheet*>().isEmpty());
    }

    // Nobody but the hands presses the instrument's button, also when they are quicker than
    // the steps that listen for it (at once: the presses after opening and after calibrating
    // come before the step asks; a little later: they press about when the step begins to
    // listen, tried a few times): the transfer still ends by itself.
    static void HandsAloneData()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("hands at once") << 0;
        QTest::newRow("quick hands") << 20;
        QTest::newRow("usual hands") << 1500;
    }
    static void HandsAlone()
    {
        QFETCH(int, delay);
        for (int attempt = 0; attempt < 3; ++attempt) {
            Bench bench;
            bench.Control().SetHandsDelay(static_cast<unsigned long>(delay));
            const QString before = Rig::StoredBase(bench);
            Run(bench);
            InstructionSheetUser user = User(bench, false);
            QVERIFY(Follow(bench, user));
            QCOMPARE(bench.Harness().status, 0);
            QCOMPARE(bench.DeveloperEntry(SaveTitle()), SaveTitle() + ": Successful");
            QVERIFY(Rig::StoredBase(bench) != before);
            QVERIFY(Released());
        }
    }

    // The columns of the scripted answers of the table and the instrument; the rows are the
    // family's. "developer" and "user" are the step's lines (no "user": not checked), "tip" a
    // tip the user log holds.
    static void StepsColumns()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("tip");
    }
    // Each failure ends the run there, writes no white base, offers no repeat and leaves
    // nothing open.
    static void Steps()
    {
        QFETCH(Script, script);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(QString, user);
        QFETCH(QString, tip);
        Bench bench;
        const QString before = Rig::StoredBase(bench);
        script(bench);
        Run(bench);
        InstructionSheetUser sheetUser = User(bench);
        QVERIFY(Follow(bench, sheetUser));
        const bool passed = developer.endsWith("Successful");
        QCOMPARE(bench.Harness().status, passed ? 0 : 1);
        QCOMPARE(Rig::Line(bench.Harness().DeveloperLog(), title), developer);
        if (!user.isEmpty())
            QCOMPARE(Rig::Line(bench.Harness().UserLog(), title), user);
        if (!tip.isEmpty())
            QVERIFY(bench.Harness().UserLog().contains("Tip:\n" + tip));
        // The table holds a new white base exactly when the run passed.
        QCOMPARE(Rig::StoredBase(bench) != before, passed);
        QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
        QVERIFY(Released());
    }

    // The instrument's press followed at once by another event, of the instrument or of the
    // table, before the step looks: the step still takes the press.
    static void PressFollowedAtOnceData()
    {
        QTest::addColumn<bool>("fromTable");
        QTest::addColumn<unsigned int>("event");
        QTest::newRow(qPrintable(QString("the %1 ready").arg(Rig::cInstrument)))
            << false << 0u + Rig::cReadyToScan;
        QTest::newRow("the table attached") << true << 0u + Rig::cTableAttached;
    }
    static void PressFollowedAtOnce()
    {
        QFETCH(bool, fromTable);
        QFETCH(unsigned int, event);
        auto* instrument = reinterpret_cast<typename Rig::Device*>(0x10);
        auto* table = reinterpret_cast<typename Rig::Device*>(0x20);
        typename Rig::Test test(nullptr);
        Rig::Test::DeviceEventFunction(instrument, Rig::cButtonPressed, &test);
        Rig::Test::DeviceEventFunction(fromTable ? table : instrument, event, &test);
        QCOMPARE(WhiteTransferSteps::TakeInstrumentEvent(
                     *test.Wait(), instrument, [] { return true; }, Rig::cInstrumentGone),
            0u + Rig::cButtonPressed);
    }

    // The instrument pulled while a step waits for its button: the wait ends with the
    // disconnection, for the user and the developer alike, instead of waiting for a press that
    // cannot come.
    static void UnpluggedWhileWaitingForTheButtonData()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("title");
        QTest::newRow("calibration") << cCalibrationRequest << "Orvo Calibration";
        QTest::newRow("white reference") << Rig::cWhiteRequest << WhiteTitle();
    }
    static void UnpluggedWhileWaitingForTheButton()
    {
        QFETCH(QString, request);
        QFETCH(QString, title);
        Bench bench;
        Rig::PrepareUnplugging(bench);
        Run(bench);
        InstructionSheetUser user = User(bench, Rig::cPressesBeforeUnplugging);
        QVERIFY(user.LookFor(request, 30000));
        Bench::Bus().Remove(bench.OrvoPath());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        const QString entry = QString("%1: Fail (%2)").arg(title, Rig::cDisconnectedText);
        QCOMPARE(bench.DeveloperEntry(title), entry);
        QCOMPARE(bench.UserEntry(title), entry);
        QVERIFY(Released());
    }

    // A stop while a step waits (for the instrument on its own, its button, the instrument on
    // the table), from the runner or the sheet's Abort: the aborted texts, ABORT, nothing open.
    // A family adds its rows after these.
    static void StopWhileWaitingData()
    {
        QTest::addColumn<QString>("text"); // the sheet's text while the step waits
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("sheetAbort");
        QTest::newRow("step 3") << "Unplug your Orvo"
                                << "Connect Orvo as standalone instrument" << false;
        QTest::newRow("step 4") << "Please make sure the Orvo instrument is placed properly"
                                << "Orvo Calibration" << false;
        QTest::newRow("step 5") << "Turn the height adjustment wheel" << WhiteTitle() << false;
        QTest::newRow("step 6") << cReplugText << InsertTitle() << false;
    }
    static void StopWhileWaiting()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, sheetAbort);
        Bench bench;
        // In step 3 the instrument stays on the table; the family sets up the later steps.
        if (text.startsWith("Unplug"))
            bench.Control().SetHands(bench.OrvoPath(), false);
        else
            Rig::PrepareLaterStop(bench);
        Run(bench);
        InstructionSheetUser user = User(bench);
        QVERIFY(user.LookFor(text, 30000));
        if (sheetAbort)
            QTest::mouseClick(user.Button("Abort"), Qt::LeftButton);
        else
            bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 2);
        QCOMPARE(bench.UserEntry(title), title + ": Fail (Aborted)");
        QCOMPARE(bench.DeveloperEntry(title), title + ": Fail (Aborted)");
        QVERIFY(Released());
    }
};

} // namespace QuillonTest
