/*
 * Tests the transfer of a new white base to the Travo: connecting, calibrating the Orvo, measuring
 * the white reference and saving the result in the table. The shared TableWhiteTransferChecks
 * template holds the test bodies, and WhiteTransferRig gives it the Travo's step, events, texts
 * and preparations. In the step rows a script changes the bench's answers first, then the run is
 * followed and one log entry is compared. Long error texts are shortened before that, so the rows
 * depend on the error number and not on the SDK's wording.
 */
#include "Orvo/NyvelDialog.h"
#include "Support/InstructionSheetUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/TableWhiteTransferChecks.h"
#include "Tests/WhiteTransferSteps.h"
#include "Travo/TravoSuiteWhiteTransfer.h"
#include "Travo/TravoTable.h"
#include "Travo/TravoWhiteTransfer.h"
#include "TravoRig.h"

#include <QtTest>

#include <limits>

using QuillonTest::InstructionSheetUser;

namespace {

// The Travo's side of the white-transfer rows both table families share.
struct WhiteTransferRig : TravoRig
{
    using Test = TravoWhiteTransfer;
    static constexpr unsigned int cReadyToScan = NYVEL_EVENT_READY_TO_SCAN;
    static constexpr unsigned int cTableAttached = NYVEL_EVENT_TABLE_ATTACHED;
    static constexpr const char* cWhiteRequest = "Press the Orvo button";

    // The white base the table holds.
    static QString StoredBase(TravoBench& bench)
    {
        // Reads the value back from the table's own device, independent of what the step reports
        // about it.
        return NyvelSingleTest::GetOption(
            "NYVELT_3001", TravoBench::TableDevice(bench.TablePath()));
    }
    static void PrepareTransfer(TravoBench&) { }
    static void CheckTransferred(TravoBench& bench)
    {
        // This is the call that stores the base: the row "white base refused" lets it fail, and
        // the save step fails with it. The list is searched for the complete entry, argument
        // included.
        QVERIFY(bench.Control().Calls(bench.TablePath()).contains("NYVELT_Private(1)"));
    }
    // The step's entry, the SDK's own error text between the parentheses written "injected":
    // the number ends them.
    static QString Line(const QString& log, const QString& title)
    {
        // "X: Fail (communication error - 'call failed (Error 52)' - 52)" becomes "X: Fail
        // (injected - 52)". The cut runs from the first " (" to the last " - ", because the SDK's
        // text may contain both itself; a title must therefore not contain " (". Entries without "
        // - ", such as "Fail (invalid serial number 100)", stay as they are and are compared in
        // full.
        QString entry = TravoBench::Entry(log, title);
        if (entry.contains(" - "))
            entry = entry.left(entry.indexOf(" (") + 2) + "injected"
                + entry.mid(entry.lastIndexOf(" - "));
        return entry;
    }
    // The hands press a second after the request, and the user presses only Continue: the
    // Orvo is pulled before the press.
    static constexpr bool cPressesBeforeUnplugging = false;
    static void PrepareUnplugging(TravoBench& bench) { bench.Control().SetHandsDelay(100000); }
    // The hands have replugged the Orvo; the user presses its button and Continue before the
    // hands would.
    static void PrepareLaterStop(TravoBench& bench) { bench.Control().SetHandsDelay(100000); }
};
using Checks = QuillonTest::TableWhiteTransferChecks<WhiteTransferRig>;
using Script = Checks::Script;

} // namespace

// The slots that only forward are needed because Qt finds test slots through moc, which does not
// support class templates. A new shared check needs its slot here, and its _data slot too if it
// has rows.
class tst_TravoWhiteTransfer : public QObject
{
    Q_OBJECT

    static void Run(TravoBench& bench, const QString& path = QString())
    {
        Checks::Run(bench, path);
    }

private Q_SLOTS:
    void transfer_data() { Checks::TransferData(); }
    void transfer() { Checks::Transfer(); }
    void handsAlone_data() { Checks::HandsAloneData(); }
    void handsAlone() { Checks::HandsAlone(); }

    // Scripted answers of the table and the Orvo; each failure ends the run there.
    void steps_data()
    {
        Checks::StepsColumns();
        // Builds a script that runs later, when steps() handles the row. By then this function has
        // returned, so the script captures by value; references to table, key or value would
        // dangle.
        const auto option = [](bool table, const char* key, const char* value) {
            return Script([=](TravoBench& bench) {
                bench.Control().SetOption(table ? bench.TablePath() : bench.OrvoPath(), key, value);
            });
        };
        // Serial numbers up to 100 are refused and 101 is the first accepted, so the rows sit on
        // both sides of the limit.
        QTest::newRow("table serial 100")
            << option(true, "NYVELT_SerialNumber", "100") << "Connection"
            << "Connection: Fail" << QString() << "";
        // Digits behind a letter do not count: the text has to be a number as a whole.
        QTest::newRow("table serial not a number")
            << option(true, "NYVELT_SerialNumber", "A2000456") << "Connection"
            << "Connection: Fail" << QString() << "";
        QTest::newRow("table serial 101")
            << option(true, "NYVELT_SerialNumber", "101") << "Connection"
            << "Connection: Successful" << QString() << "";
        // The Orvo has the same limit as the table, but its number is checked in the calibration
        // step, and the entry names it.
        QTest::newRow("Orvo serial 100")
            << option(false, "SerialNumber", "100") << "Orvo Calibration"
            << "Orvo Calibration: Fail (invalid serial number 100)" << QString() << "";
        QTest::newRow("Orvo serial 101")
            << option(false, "SerialNumber", "101") << "Orvo Calibration"
            << "Orvo Calibration: Successful" << QString() << "";
        // The second table is on the bus before the run starts, so the connection step meets two.
        // It is the one row here that fills the last column.
        QTest::newRow("two tables") << Script([](TravoBench& bench) {
            bench.Bus().AddInstrument(3, "1-4", bench.Bus().Root(), "2000999");
        }) << "Connection"
                                    << "Connection: Fail (Multiple Travo instruments connected)"
                                    << QString() << "Plugin only one Travo";
        QTest::newRow("calibration refused") << Script([](TravoBench& bench) {
            bench.Control().SetResult(bench.OrvoPath(), "NYVEL_Calibrate", NYVEL_ERR_USB_POWER);
        }) << "Orvo Calibration"
                                             << "Orvo Calibration: Fail (injected - 53)"
                                             << QString() << "";
        // The measurement itself succeeds; the step rejects its value. The entry has no " - ", so
        // the full wording is compared.
        QTest::newRow("white too dark") << Script([](TravoBench& bench) {
            bench.Control().SetNextMeasurements(
                bench.OrvoPath(), "TriStimulus", { { 50.0f, 0.0f, 0.0f } });
        }) << "Measure Travo White Reference"
                                        << "Measure Travo White Reference: Fail (Travo White "
                                           "Reference is too dark.)"
                                        << QString() << "";
        // passing is the number of calls that still succeed: 0 refuses the first one, 1 the
        // second. The refusal comes once, and calls after it work again.
        const auto refuse = [](bool table, const char* call, std::uint32_t code, int passing = 0) {
            return Script([=](TravoBench& bench) {
                bench.Control().SetResult(table ? bench.TablePath() : bench.OrvoPath(), call, code,
                    Korvel::Sdk::Bench::Repeat::Once, passing);
            });
        };
        // The table's open in the first step passes; the standalone Orvo's fails.
        QTest::newRow("Orvo open refused")
            << refuse(false, "NYVEL_OpenDevice", NYVEL_ERR_IN_USE, 1) << "Orvo Calibration"
            << "Orvo Calibration: Fail (injected - 51)" << QString() << "";
        QTest::newRow("calibration mode refused")
            << refuse(false, "NYVEL_SetOption:MeasurementMode", NYVEL_ERR_INVALID_ARGUMENT)
            << "Orvo Calibration"
            << "Orvo Calibration: Fail (injected - 10)" << QString() << "";
        // The next four rows refuse different calls of one step, so they share its title and
        // differ in the number at the end. Spectrum and readout both give 14; only the row name
        // tells them apart.
        const QString white = "Measure Travo White Reference";
        QTest::newRow("white trigger refused")
            << refuse(false, "NYVEL_TriggerMeasurement", NYVEL_ERR_COMMUNICATION) << white
            << white + ": Fail (injected - 52)" << QString() << "";
        QTest::newRow("white spectrum refused")
            << refuse(false, "NYVEL_GetSpectrum", NYVEL_ERR_NO_DATA) << white
            << white + ": Fail (injected - 14)" << QString() << "";
        QTest::newRow("white colour space refused")
            << refuse(
                   false, "NYVEL_SetOption:ColorSpaceDescription.Type", NYVEL_ERR_INVALID_ARGUMENT)
            << white << white + ": Fail (injected - 10)" << QString() << "";
        QTest::newRow("white readout refused")
            << refuse(false, "NYVEL_GetTriStimulus", NYVEL_ERR_NO_DATA) << white
            << white + ": Fail (injected - 14)" << QString() << "";
        // Moving home is part of the save step, so a missed home position is reported under its
        // title and not as a step of its own.
        QTest::newRow("home position missed")
            << refuse(true, "NYVEL_MoveToHomePosition", NYVEL_ERR_POSITION_NOT_REACHED)
            << "Save new White Base in Travo"
            << "Save new White Base in Travo: Fail (injected - 2002)" << QString() << "";
        QTest::newRow("white base refused") << Script([](TravoBench& bench) {
            bench.Control().SetResult(bench.TablePath(), "NYVELT_Private", NYVEL_ERR_COMMUNICATION);
        }) << "Save new White Base in Travo"
                                            << "Save new White Base in Travo: Fail (injected - 52)"
                                            << QString() << "";
        // The other values are a plausible 0.9, so only the one at index can cause the refusal.
        // index counts from zero and must be below NYVEL_SPECTRUM_VALUES; the log repeats it, as
        // in "value 3 is nan". The bad value passes the measuring step and is caught only when the
        // base is to be saved.
        const auto spectrum = [](int index, float value) {
            return Script([=](TravoBench& bench) {
                QVector<float> white(NYVEL_SPECTRUM_VALUES, 0.9f);
                white[index] = value;
                bench.Control().SetNextMeasurements(bench.OrvoPath(), "Spectrum", { white });
            });
        };
        // A spectrum that is no white base is never stored.
        QTest::newRow("spectrum not a number")
            << spectrum(3, std::numeric_limits<float>::quiet_NaN())
            << "Save new White Base in Travo"
            << "Save new White Base in Travo: Fail (invalid white spectrum: value 3 is nan)"
            << QString() << "";
        // Infinity is not NaN, so a check for NaN alone would let this spectrum through to the
        // table.
        QTest::newRow("spectrum infinite")
            << spectrum(20, -std::numeric_limits<float>::infinity())
            << "Save new White Base in Travo"
            << "Save new White Base in Travo: Fail (invalid white spectrum: value 20 is -inf)"
            << QString() << "";
    }
    void steps() { Checks::Steps(); }

    void pressFollowedAtOnce_data() { Checks::PressFollowedAtOnceData(); }
    void pressFollowedAtOnce() { Checks::PressFollowedAtOnce(); }

    // No table at the path: opening it fails with the recorder's texts.
    void noTableAtThePath()
    {
        TravoBench bench;
        Run(bench, "/sys/devices/none");
        InstructionSheetUser user = Checks::User(bench);
        QVERIFY(Checks::Follow(bench, user));
        QCOMPARE(bench.Harness().status, 1);
        // Only the start is compared, which leaves the recorder free in how it words the reason.
        // The log is read after Follow, when the run has written its entries.
        QVERIFY(TravoBench::Entry(bench.Harness().DeveloperLog(), "Connection")
                    .startsWith("Connection: Fail ("));
    }

    void unpluggedWhileWaitingForTheButton_data()
    {
        Checks::UnpluggedWhileWaitingForTheButtonData();
    }
    void unpluggedWhileWaitingForTheButton() { Checks::UnpluggedWhileWaitingForTheButton(); }
    void stopWhileWaiting_data() { Checks::StopWhileWaitingData(); }
    void stopWhileWaiting() { Checks::StopWhileWaiting(); }
};

QTEST_MAIN(tst_TravoWhiteTransfer)
#include "tst_TravoWhiteTransfer.moc"
