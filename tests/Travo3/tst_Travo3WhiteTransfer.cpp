/*
 * Drives the Travo 3 white transfer from the first connection check to the saved white base,
 * against a bench whose table, Orvo3 and USB bus are scripted. WhiteTransferRig hands the table's
 * own details to the shared TableWhiteTransferChecks template; the slots either forward to that
 * template or play out a case of their own. Such a case sets up the bench, starts the run and then
 * acts as the user through the instruction sheet. The bench's Control object is the common state:
 * tests script answers and placements through it and later read back which calls reached a device.
 * Status and log are read once WaitFinished has returned.
 */
#include "Orvo3/Orvo3Dialog.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Support/InstructionSheetUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/TableWhiteTransferChecks.h"
#include "Tests/WhiteTransferSteps.h"
#include "Travo3/Travo3SuiteWhiteTransfer.h"
#include "Travo3/Travo3Table.h"
#include "Travo3/Travo3WhiteTransfer.h"
#include "Travo3Rig.h"

#include <QPushButton>
#include <QtTest>

#include <limits>

using Korvel::Sdk::Orvo3::StoredWhiteBase;
using Korvel::Utilities::USB::cUSB_Orvo3;
using Korvel::Utilities::USB::cUSB_Travo3;
using QuillonTest::InstructionSheetUser;

namespace {

// Moves the Orvo3 at the path as a user does: onto the table at tablePath, or off any table.
void Place(const QString& orvoPath, const QString& tablePath)
{
    // The placement knob holds either a table's path or the standalone marker, so an empty
    // tablePath has to be turned into that marker here.
    Travo3Bench::Control().SetKnob(orvoPath, Korvel::Sdk::Orvo3::cKnobPlacement,
        tablePath.isEmpty() ? QString(Korvel::Sdk::Orvo3::cStandalone) : tablePath);
}

// The Orvo3 stands alone from the start, and only the user presses its button and moves it.
void StandingAlone(Travo3Bench& bench)
{
    bench.Control().SetHands(bench.OrvoPath(), false);
    Place(bench.OrvoPath(), QString());
}

// A rising line of values, so that each position differs from its neighbours and a shifted or
// shortened spectrum cannot pass for the right one. Spectrum(0.91f) starts at 0.91 and reaches
// about 0.93 at index 10. The steps rows overwrite values up to index 35, so the length must be at
// least 36.
QVector<float> Spectrum(float first)
{
    QVector<float> spectrum(ORVO3_SpectrumValues);
    for (int i = 0; i < spectrum.size(); ++i)
        spectrum[i] = first + 0.002f * float(i);
    return spectrum;
}

// The Travo3's side of the white-transfer rows both table families share.
struct WhiteTransferRig : Travo3Rig
{
    using Test = Travo3WhiteTransfer;
    static constexpr unsigned int cReadyToScan = ORVO3_EventReadyToScan;
    static constexpr unsigned int cTableAttached = ORVO3_EventTableAttached;
    static constexpr const char* cWhiteRequest = "Press the Orvo 3 button";

    // The white base the table holds, its values in a line; empty while it holds none.
    static QString StoredBase(Travo3Bench& bench)
    {
        QStringList values;
        // Nine significant digits tell any two different floats apart, so a change in a single
        // stored value also changes the line.
        for (const float value : StoredWhiteBase(bench.TablePath()))
            values << QString::number(double(value), 'g', 9);
        return values.join(' ');
    }
    // The table then holds the measured spectrum as its white base.
    static void PrepareTransfer(Travo3Bench& bench)
    {
        // Must be scripted before the Orvo3 measures. CheckTransferred builds its expectation from
        // the same start value, 0.91, so the two have to be changed together.
        bench.Control().SetNextMeasurements(bench.OrvoPath(), "Spectrum", { Spectrum(0.91f) });
    }
    static void CheckTransferred(Travo3Bench& bench)
    {
        // A mismatch marks the test as failed but returns only from this helper, so the caller
        // carries on after it.
        QCOMPARE(StoredWhiteBase(bench.TablePath()), Spectrum(0.91f));
    }
    // The line of the step with that title, also where the SDK's error text comes before the
    // verdict.
    static QString Line(const QString& log, const QString& title)
    {
        // The title must be followed directly by a colon or by a space and a bracket, which keeps
        // a longer title with the same beginning from matching. The first hit wins and loses its
        // two-space indent: "  Orvo Calibration (ORVO3_SetOption failed (Invalid argument) - 10):
        // Fail" comes back starting at "Orvo".
        for (const QString& line : log.split('\n')) {
            if (line.startsWith("  " + title + ":") || line.startsWith("  " + title + " ("))
                return line.mid(2);
        }
        // A null string tells the caller that the log has no line for this step.
        return QString();
    }
    static constexpr bool cPressesBeforeUnplugging = true;
    static void PrepareUnplugging(Travo3Bench& bench) { StandingAlone(bench); }
    // For the later steps the Orvo3 stands alone from the start, and nobody puts it back on
    // the table.
    static void PrepareLaterStop(Travo3Bench& bench) { StandingAlone(bench); }
};
using Checks = QuillonTest::TableWhiteTransferChecks<WhiteTransferRig>;
using Script = Checks::Script;

// The sheet shows no Continue that can be pressed for a while (30 clock seconds).
bool NeverOffersContinue(const InstructionSheetUser& user)
{
    QElapsedTimer timer;
    timer.start();
    // Absence can only be shown for a limited time: the first Continue seen ends the wait with
    // false, and 300 ms on the timer without one count as never.
    while (timer.elapsed() < 300) {
        if (user.Button("Continue"))
            return false;
        // Keeps the event loop running between two looks. With a plain sleep the sheet could not
        // update, and the check would pass without having tested anything.
        QTest::qWait(5);
    }
    return true;
}

} // namespace

class tst_Travo3WhiteTransfer : public QObject
{
    Q_OBJECT

    static void Run(Travo3Bench& bench, const QString& path = QString())
    {
        Checks::Run(bench, path);
    }

private Q_SLOTS:
    // Qt's meta-object compiler does not support class templates, so the shared checks cannot be
    // test slots themselves. Each one needs a forwarding slot here, along with its _data twin
    // where it has rows.
    void transfer_data() { Checks::TransferData(); }
    void transfer() { Checks::Transfer(); }
    void handsAlone_data() { Checks::HandsAloneData(); }
    void handsAlone() { Checks::HandsAlone(); }

    // Scripted answers of the table and the Orvo3; each failure ends the run there, writes no
    // white base and leaves nothing open.
    void steps_data()
    {
        // Has to come first, since newRow needs the columns. Each row then streams five values of
        // matching types: the script, the title of the step and three texts, with QString() where
        // a text is not given.
        Checks::StepsColumns();
        // The script runs after this helper has returned, so it captures by value. For key and
        // value that copies only the pointers, which is why they must be string literals or live
        // as long as the row.
        const auto option = [](bool table, const char* key, const char* value) {
            return Script([=](Travo3Bench& bench) {
                bench.Control().SetOption(table ? bench.TablePath() : bench.OrvoPath(), key, value);
            });
        };
        // The refusal comes once, after the given number of calls has passed. With passing = 1 the
        // first ORVO3_OpenDevice succeeds and the second returns the code.
        const auto refuse = [](bool table, const char* call, std::uint32_t code, int passing = 0) {
            return Script([=](Travo3Bench& bench) {
                bench.Control().SetResult(table ? bench.TablePath() : bench.OrvoPath(), call, code,
                    Korvel::Sdk::Bench::Repeat::Once, passing);
            });
        };
        // Swaps a single value of an otherwise ordinary spectrum, so the verdict can depend on
        // that value alone. The index returns in the expected text: spectrum(20, infinity) leads
        // to "value 20 is inf".
        const auto spectrum = [](int index, float value) {
            return Script([=](Travo3Bench& bench) {
                QVector<float> white = Spectrum(0.9f);
                white[index] = value;
                bench.Control().SetNextMeasurements(bench.OrvoPath(), "Spectrum", { white });
            });
        };

        QTest::newRow("table serial 100")
            << option(true, "ORVO3T_SerialNumber", "100") << "Connection"
            << "Connection: Fail" << QString() << QString();
        QTest::newRow("table serial not a number")
            << option(true, "ORVO3T_SerialNumber", "A4000321") << "Connection"
            << "Connection: Fail" << QString() << QString();
        // Pins the limit together with the first row: 100 is still refused, 101 is accepted.
        QTest::newRow("table serial 101")
            << option(true, "ORVO3T_SerialNumber", "101") << "Connection"
            << "Connection: Successful" << QString() << QString();
        // The detailed line keeps the SDK's text and ends with the code of the refused call, 51,
        // while the second text gives only the plain reason.
        QTest::newRow("table refuses to open")
            << refuse(true, "ORVO3_OpenDevice", ORVO3_DeviceInUse) << "Connection"
            << "Connection: Fail (device is already in use - 'ORVO3_OpenDevice failed (Device is "
               "used by another application)' - 51)"
            << "Connection: Fail (Instrument is already in use)" << QString();
        // The one row that changes the bus instead of a device's answers, and the one that expects
        // a third text, the request to the user.
        QTest::newRow("two tables") << Script([](Travo3Bench& bench) {
            bench.Bus().AddInstrument(cUSB_Travo3, "1-4", bench.Bus().Root(), "4000999");
        }) << "Connection"
                                    << "Connection: Fail (Multiple Travo 3 instruments connected)"
                                    << "Connection: Fail (Multiple Travo 3 instruments connected)"
                                    << "Plugin only one Travo 3";
        // The same limit as for the table, but here the detailed line also names the refused
        // number.
        QTest::newRow("Orvo3 serial 100")
            << option(false, "SerialNumber", "100") << "Orvo Calibration"
            << "Orvo Calibration: Fail (invalid serial number 100)"
            << "Orvo Calibration: Fail" << QString();
        QTest::newRow("Orvo3 serial 101")
            << option(false, "SerialNumber", "101") << "Orvo Calibration"
            << "Orvo Calibration: Successful" << QString() << QString();
        // The table's open in the first step passes; the standalone Orvo3's fails.
        QTest::newRow("Orvo3 refuses to open")
            << refuse(false, "ORVO3_OpenDevice", ORVO3_DeviceInUse, 1) << "Orvo Calibration"
            << "Orvo Calibration (ORVO3_OpenDevice failed (Device is used by another "
               "application) - 51): Fail"
            << "Orvo Calibration: Fail" << QString();
        // The name after the colon narrows the refusal to one option. The row for the colour space
        // refuses ORVO3_SetOption too, yet its run gets past the calibration and fails in the
        // white measurement.
        QTest::newRow("calibration mode refused")
            << refuse(false, "ORVO3_SetOption:MeasurementMode", ORVO3_InvalidArgument)
            << "Orvo Calibration"
            << "Orvo Calibration (ORVO3_SetOption failed (Invalid argument) - 10): Fail"
            << "Orvo Calibration: Fail" << QString();
        // Here the error text follows the verdict, whereas in the row above it stands between
        // title and colon. WhiteTransferRig::Line finds both forms.
        QTest::newRow("calibration refused")
            << refuse(false, "ORVO3_Calibrate", ORVO3_UsbPowerProblem) << "Orvo Calibration"
            << "Orvo Calibration: Fail (ORVO3_Calibrate failed (USB power too low) - 53)"
            << "Orvo Calibration: Fail" << QString();
        const QString white = "Measure Travo 3 White Reference";
        QTest::newRow("white too dark") << Script([](Travo3Bench& bench) {
            bench.Control().SetNextMeasurements(
                bench.OrvoPath(), "TriStimulus", { { 50.0f, 0.0f, 0.0f } });
        }) << white << white + ": Fail (Travo 3 White Reference is too dark.)"
                                        << white + ": Fail (Travo 3 White Reference is too dark.)"
                                        << QString();
        // The other two values are 0 in this row and the one before, so only the first decides.
        // 50.0 is too dark and 50.01 passes, which means the limit itself does not count as bright
        // enough.
        QTest::newRow("white just bright enough") << Script([](Travo3Bench& bench) {
            bench.Control().SetNextMeasurements(
                bench.OrvoPath(), "TriStimulus", { { 50.01f, 0.0f, 0.0f } });
        }) << white << white + ": Successful" << QString()
                                                  << QString();
        // This code has no wording of its own in the SDK's text, so 52 shows up twice in the line.
        QTest::newRow("white trigger refused")
            << refuse(false, "ORVO3_TriggerMeasurement", ORVO3_CommunicationError) << white
            << white + " (ORVO3_TriggerMeasurement failed (Error 52) - 52): Fail"
            << white + ": Fail" << QString();
        QTest::newRow("white spectrum refused")
            << refuse(false, "ORVO3_GetSpectrum", ORVO3_NoDataAvailable) << white
            << white + " (ORVO3_GetSpectrum failed (No data available) - 14): Fail"
            << white + ": Fail" << QString();
        QTest::newRow("white colour space refused")
            << refuse(false, "ORVO3_SetOption:ColorSpaceDescription.Type", ORVO3_InvalidArgument)
            << white << white + " (ORVO3_SetOption failed (Invalid argument) - 10): Fail"
            << white + ": Fail" << QString();
        QTest::newRow("white readout refused")
            << refuse(false, "ORVO3_GetTriStimulus", ORVO3_NoDataAvailable) << white
            << white + " (ORVO3_GetTriStimulus failed (No data available) - 14): Fail"
            << white + ": Fail" << QString();
        const QString save = "Save new White Base in Travo 3";
        QTest::newRow("home position missed")
            << refuse(true, "ORVO3_MoveToHomePosition", ORVO3_PositionNotReached) << save
            << save + " (ORVO3_MoveToHomePosition failed (Position not reached) - 2002): Fail"
            << save + ": Fail" << QString();
        QTest::newRow("white base refused")
            << refuse(true, "ORVO3T_Private", ORVO3_CommunicationError) << save
            << save + ": Fail (ORVO3T_Private failed (Error 52) - 52)" << save + ": Fail"
            << QString();
        // Both invalid spectra give the user the same sentence; only the detailed line tells which
        // value was wrong. The failure is expected when the base is saved, so the measuring step
        // before it has to let such a spectrum through.
        const QString invalid = save + ": Fail (The measured white spectrum is not valid.)";
        QTest::newRow("spectrum not a number")
            << spectrum(3, std::numeric_limits<float>::quiet_NaN()) << save
            << save + ": Fail (invalid white spectrum: value 3 is nan)" << invalid << QString();
        QTest::newRow("spectrum infinite")
            << spectrum(20, std::numeric_limits<float>::infinity()) << save
            << save + ": Fail (invalid white spectrum: value 20 is inf)" << invalid << QString();
        // Only what is not a number is refused: the scale of the values is the instrument's.
        QTest::newRow("spectrum negative")
            << spectrum(0, -0.1f) << save << save + ": Successful" << QString() << QString();
        QTest::newRow("spectrum above 2")
            << spectrum(35, 2.5f) << save << save + ": Successful" << QString() << QString();
    }
    void steps() { Checks::Steps(); }

    void pressFollowedAtOnce_data() { Checks::PressFollowedAtOnceData(); }
    void pressFollowedAtOnce() { Checks::PressFollowedAtOnce(); }

    // No table at the path, or none at all: the first step fails without opening anything.
    void noTable_data()
    {
        QTest::addColumn<bool>("table");
        QTest::newRow("another path") << true;
        QTest::newRow("no table connected") << false;
    }
    void noTable()
    {
        QFETCH(bool, table);
        // The flags put on the bus, in order, the Orvo3, a second standalone Orvo3 and the table.
        Travo3Bench bench(true, false, table);
        // Neither path belongs to an instrument on the bench. In the first row a table is
        // connected all the same, which shows that the run does not fall back on it.
        Run(bench, table ? QString("/sys/devices/none") : QString("/sys/devices/no-table"));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.DeveloperEntry("Connection"), QString("Connection: Fail"));
        QVERIFY(!bench.Control().CallNames(bench.TablePath()).contains("ORVO3_OpenDevice"));
        QVERIFY(!bench.Control().CallNames(bench.OrvoPath()).contains("ORVO3_OpenDevice"));
    }

    // Two tables: the first step fails before it opens any.
    void twoTablesOpenNothing()
    {
        Travo3Bench bench;
        const QString other
            = bench.Bus().AddInstrument(cUSB_Travo3, "1-4", bench.Bus().Root(), "4000999");
        Run(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        // Both paths are checked, because a run that wrongly picked a table could have picked
        // either.
        for (const QString& path : { bench.TablePath(), other })
            QVERIFY(!bench.Control().CallNames(path).contains("ORVO3_OpenDevice"));
    }

    // Step 3 offers Continue only once the Orvo3 is on its own: not while it is still on the
    // table; then either beside the table or with no table left.
    void continueOnlyForAStandaloneOrvo3_data()
    {
        QTest::addColumn<bool>("tableStays");
        QTest::newRow("beside the table") << true;
        QTest::newRow("table unplugged") << false;
    }
    void continueOnlyForAStandaloneOrvo3()
    {
        QFETCH(bool, tableStays);
        Travo3Bench bench;
        // StandingAlone would not do here: the hands must be off, but the Orvo3 has to be still on
        // the table when step 3 begins.
        bench.Control().SetHands(bench.OrvoPath(), false);
        Run(bench);
        InstructionSheetUser user(bench);
        QVERIFY(user.LookFor("Unplug your Orvo from the Travo 3", 30000));
        QVERIFY(NeverOffersContinue(user));
        Place(bench.OrvoPath(), QString());
        // The table goes only after the Orvo3 has left it, so the Orvo3 is not placed on a table
        // that is gone.
        if (!tableStays)
            bench.Bus().Remove(bench.TablePath());
        QTRY_VERIFY(user.Button("Continue"));
        // The remaining steps do not matter here. The run is stopped and waited for, so that it
        // has ended before the bench goes out of scope.
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
    }

    // A press of another Orvo3's button while the calibration waits is ignored.
    void anotherOrvo3sButton()
    {
        Travo3Bench bench(true, true);
        StandingAlone(bench);
        // StandingAlone covers only the first Orvo3. Without this line the hands could press the
        // second one's button and spoil the test.
        bench.Control().SetHands(bench.StandalonePath(), false);
        Run(bench);
        InstructionSheetUser user(bench);
        QVERIFY(user.LookFor(Checks::cCalibrationRequest, 30000));
        // The test does not presume which of the two Orvo3 the run picks: the one that has been
        // opened is the chosen one.
        const bool mainChosen
            = bench.Control().CallNames(bench.OrvoPath()).contains("ORVO3_OpenDevice");
        const QString chosen = mainChosen ? bench.OrvoPath() : bench.StandalonePath();
        const QString other = mainChosen ? bench.StandalonePath() : bench.OrvoPath();
        bench.Control().FireEvent(other, ORVO3_EventButtonPressed);
        // Leaves time for a wrong reaction to show. The look with a timeout of 0 then asks whether
        // the request is still there now, instead of waiting for it to appear.
        QTest::qWait(300);
        QVERIFY(user.LookFor(Checks::cCalibrationRequest, 0));
        QVERIFY(!bench.Control().CallNames(chosen).contains("ORVO3_Calibrate"));
        bench.Control().FireEvent(chosen, ORVO3_EventButtonPressed);
        QVERIFY(user.LookFor("Turn the height adjustment wheel", 30000));
        QCOMPARE(bench.DeveloperEntry("Orvo Calibration"), QString("Orvo Calibration: Successful"));
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
    }

    // Step 6 offers Continue only for the measured Orvo3 on the checked table, alone on the
    // bus: not for it on another table, nor for another Orvo3 on the table.
    void replugWaitsForTheRightPair_data()
    {
        QTest::addColumn<bool>("otherTable");
        QTest::newRow("on another table") << true;
        QTest::newRow("another Orvo3 on the table") << false;
    }
    void replugWaitsForTheRightPair()
    {
        QFETCH(bool, otherTable);
        Travo3Bench bench;
        StandingAlone(bench);
        Run(bench);
        InstructionSheetUser user = Checks::User(bench);
        QVERIFY(user.LookFor(Checks::cReplugText, 30000));
        QString wrong;
        if (otherTable) {
            // The measured Orvo3 is right but sits on a table that was not checked.
            wrong = bench.Bus().AddInstrument(cUSB_Travo3, "1-4", bench.Bus().Root(), "4000999");
            Place(bench.OrvoPath(), wrong);
        } else {
            // The table is right but a different Orvo3 hangs on its hub, while the measured one
            // still stands alone.
            wrong = bench.Bus().AddInstrument(cUSB_Orvo3, "1-2.3", bench.HubPath(), "3000999");
        }
        QVERIFY(NeverOffersContinue(user));
        // Both rows end in the same state: the extra instrument is gone and the measured Orvo3 is
        // on the checked table. From there the run must go through to success, which shows that
        // the wrong pair only delayed it.
        bench.Bus().Remove(wrong);
        Place(bench.OrvoPath(), bench.TablePath());
        QVERIFY(Checks::Follow(bench, user));
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.DeveloperEntry("Insert Orvo into Travo 3"),
            QString("Insert Orvo into Travo 3: Successful"));
        // No spectrum is scripted in this test, so it asks only that some base was stored, not for
        // its values.
        QVERIFY(!StoredWhiteBase(bench.TablePath()).isEmpty());
        QVERIFY(Checks::Released());
    }

    void unpluggedWhileWaitingForTheButton_data()
    {
        Checks::UnpluggedWhileWaitingForTheButtonData();
    }
    void unpluggedWhileWaitingForTheButton() { Checks::UnpluggedWhileWaitingForTheButton(); }

    void stopWhileWaiting_data()
    {
        // Called before the rows below, which declare no columns and must fit the shared ones: the
        // sheet text to wait for, the title of the step and a flag.
        Checks::StopWhileWaitingData();
        QTest::newRow("step 4, the sheet's Abort")
            << "Please make sure the Orvo instrument is placed properly"
            << "Orvo Calibration" << true;
        QTest::newRow("step 6, the sheet's Abort")
            << Checks::cReplugText << "Insert Orvo into Travo 3" << true;
    }
    void stopWhileWaiting() { Checks::StopWhileWaiting(); }
};

// Creates the application object that the sheet's widgets and the event loop behind qWait depend
// on.
QTEST_MAIN(tst_Travo3WhiteTransfer)
#include "tst_Travo3WhiteTransfer.moc"
