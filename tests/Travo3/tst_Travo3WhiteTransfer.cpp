#include "Sdk/Orvo3/Orvo3Control.h"
#include "Support/InstructionSheetUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/WhiteTransferSteps.h"
#include "Travo3/Travo3SuiteWhiteTransfer.h"
#include "Travo3/Travo3WhiteTransfer.h"
#include "Travo3Bench.h"

#include <QPushButton>
#include <QtTest>

#include <limits>

using Korvel::Sdk::Orvo3::StoredWhiteBase;
using Korvel::Utilities::USB::cUSB_Orvo3;
using Korvel::Utilities::USB::cUSB_Travo3;
using QuillonTest::InstructionSheetUser;
// What the test changes on the bench before the run.
using Script = std::function<void(Travo3Bench&)>;
Q_DECLARE_METATYPE(Script)

namespace {

const QString cCalibrationRequest = QStringLiteral("press the measurement button");
const QString cWhiteRequest = QStringLiteral("Press the Orvo 3 button");
const QString cReplugText = QStringLiteral("Disconnect the Orvo with serial number");
const QStringList cTitles = { "Connection", "Connect Orvo as standalone instrument",
    "Orvo Calibration", "Measure Travo 3 White Reference", "Insert Orvo into Travo 3",
    "Save new White Base in Travo 3" };

// The user at the bench: presses Continue whenever the sheet offers it and, unless the hands
// alone do it, the Orvo3's button whenever the sheet asks for it.
InstructionSheetUser User(Travo3Bench& bench, bool pressesButton = true)
{
    InstructionSheetUser::Press press;
    if (pressesButton) {
        const QString orvo = bench.OrvoPath();
        press = [orvo] { Travo3Bench::Control().FireEvent(orvo, ORVO3_EventButtonPressed); };
    }
    return InstructionSheetUser(bench, { cCalibrationRequest, cWhiteRequest }, press,
        { "Travo2NyvelRevA.png", "Travo2NyvelRevE.png" });
}

// Follows the sheet until the run is over; a run that is stuck is stopped, and fails.
bool Follow(Travo3Bench& bench, InstructionSheetUser& user)
{
    if (user.LookUntil([&bench] { return bench.Harness().status >= 0; }, 30000))
        return bench.WaitFinished();
    bench.Harness().Abort();
    bench.WaitFinished();
    return false;
}

// No table and no Orvo3 is left open.
bool Released()
{
    ORVO3_Device_** devices = nullptr;
    std::uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (ORVO3_GetConnectionStatus(devices[i]) & (ORVO3_StatusOpen | ORVO3_StatusTableOpen))
            return false;
    }
    return count > 0;
}

// Moves the Orvo3 at the path as a user does: onto the table at tablePath, or off any table.
void Place(const QString& orvoPath, const QString& tablePath)
{
    Travo3Bench::Control().SetKnob(orvoPath, Korvel::Sdk::Orvo3::cKnobPlacement,
        tablePath.isEmpty() ? QString(Korvel::Sdk::Orvo3::cStandalone) : tablePath);
}

// The line of the step with that title, also where the SDK's error text comes before the
// verdict.
QString Line(const QString& log, const QString& title)
{
    for (const QString& line : log.split('\n')) {
        if (line.startsWith("  " + title + ":") || line.startsWith("  " + title + " ("))
            return line.mid(2);
    }
    return QString();
}

// The sheet shows no Continue that can be pressed for a while (30 clock seconds).
bool NeverOffersContinue(const InstructionSheetUser& user)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300) {
        if (user.Button("Continue"))
            return false;
        QTest::qWait(5);
    }
    return true;
}

QVector<float> Spectrum(float first)
{
    QVector<float> spectrum(ORVO3_SpectrumValues);
    for (int i = 0; i < spectrum.size(); ++i)
        spectrum[i] = first + 0.002f * float(i);
    return spectrum;
}

} // namespace

class tst_Travo3WhiteTransfer : public QObject
{
    Q_OBJECT

    // The Orvo3 stands alone from the start, and only the user presses its button and moves
    // it.
    static void StandingAlone(Travo3Bench& bench)
    {
        bench.Control().SetHands(bench.OrvoPath(), false);
        Place(bench.OrvoPath(), QString());
    }

    static void Run(Travo3Bench& bench, const QString& path = QString())
    {
        bench.Start(std::make_shared<Travo3SuiteWhiteTransfer>(
            &bench, path.isEmpty() ? bench.TablePath() : path));
    }

private Q_SLOTS:

    // The whole procedure with the bench's hands and a user who presses Continue and the
    // button: the table then holds the measured spectrum as its white base, the picture of the
    // replugging follows the Orvo3's hardware revision, and nothing stays open.
    void transfer_data()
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
    void transfer()
    {
        QFETCH(QString, revision);
        QFETCH(QString, picture);
        Travo3Bench bench;
        bench.Control().SetOption(bench.OrvoPath(), "HWRevision", revision);
        const QVector<float> white = Spectrum(0.91f);
        bench.Control().SetNextMeasurements(bench.OrvoPath(), "Spectrum", { white });
        Run(bench);
        InstructionSheetUser user = User(bench);
        QVERIFY(Follow(bench, user));
        QCOMPARE(bench.Harness().status, 0);
        for (const QString& title : cTitles)
            QCOMPARE(bench.DeveloperEntry(title), title + ": Successful");
        QCOMPARE(user.Picture(), picture);
        // The Orvo3 sat on the table: the sheet asked to unplug it first.
        QCOMPARE(user.Texts().filter("Unplug your Orvo from the Travo 3").size(), 1);
        QCOMPARE(user.Texts()
                     .filter("Disconnect the Orvo with serial number 3000789 and connect it to "
                             "the Travo 3 with serial number 4000321.")
                     .size(),
            1);
        QCOMPARE(StoredWhiteBase(bench.TablePath()), white);
        // Checked at the start and opened once more when the Orvo3 is back on it, however often
        // the replugging step looked at the bus.
        QCOMPARE(bench.Control().CallNames(bench.TablePath()).count("ORVO3_OpenDevice"), 2);
        QVERIFY(Released());
        QTRY_VERIFY(!user.Sheet());
    }

    // Nobody but the hands presses the Orvo3's button, also when they are quicker than the
    // steps that listen for it: the transfer still ends by itself, a few times over.
    void handsAlone_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("hands at once") << 0;
        QTest::newRow("quick hands") << 20;
        QTest::newRow("usual hands") << 1500;
    }
    void handsAlone()
    {
        QFETCH(int, delay);
        for (int attempt = 0; attempt < 3; ++attempt) {
            Travo3Bench bench;
            bench.Control().SetHandsDelay(static_cast<unsigned long>(delay));
            Run(bench);
            InstructionSheetUser user = User(bench, false);
            QVERIFY(Follow(bench, user));
            QCOMPARE(bench.Harness().status, 0);
            QCOMPARE(bench.DeveloperEntry("Save new White Base in Travo 3"),
                QString("Save new White Base in Travo 3: Successful"));
            QVERIFY(!StoredWhiteBase(bench.TablePath()).isEmpty());
            QVERIFY(Released());
        }
    }

    // Scripted answers of the table and the Orvo3; each failure ends the run there, writes no
    // white base and leaves nothing open.
    void steps_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("tip");
        const auto option = [](bool table, const char* key, const char* value) {
            return Script([=](Travo3Bench& bench) {
                bench.Control().SetOption(table ? bench.TablePath() : bench.OrvoPath(), key, value);
            });
        };
        const auto refuse = [](bool table, const char* call, std::uint32_t code, int passing = 0) {
            return Script([=](Travo3Bench& bench) {
                bench.Control().SetResult(table ? bench.TablePath() : bench.OrvoPath(), call, code,
                    Korvel::Sdk::Bench::Repeat::Once, passing);
            });
        };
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
        QTest::newRow("table serial 101")
            << option(true, "ORVO3T_SerialNumber", "101") << "Connection"
            << "Connection: Successful" << QString() << QString();
        QTest::newRow("table refuses to open")
            << refuse(true, "ORVO3_OpenDevice", ORVO3_DeviceInUse) << "Connection"
            << "Connection: Fail (device is already in use - 'ORVO3_OpenDevice failed (Device is "
               "used by another application)' - 51)"
            << "Connection: Fail (Instrument is already in use)" << QString();
        QTest::newRow("two tables") << Script([](Travo3Bench& bench) {
            bench.Bus().AddInstrument(cUSB_Travo3, "1-4", bench.Bus().Root(), "4000999");
        }) << "Connection"
                                    << "Connection: Fail (Multiple Travo 3 instruments connected)"
                                    << "Connection: Fail (Multiple Travo 3 instruments connected)"
                                    << "Plugin only one Travo 3";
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
        QTest::newRow("calibration mode refused")
            << refuse(false, "ORVO3_SetOption:MeasurementMode", ORVO3_InvalidArgument)
            << "Orvo Calibration"
            << "Orvo Calibration (ORVO3_SetOption failed (Invalid argument) - 10): Fail"
            << "Orvo Calibration: Fail" << QString();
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
        QTest::newRow("white just bright enough") << Script([](Travo3Bench& bench) {
            bench.Control().SetNextMeasurements(
                bench.OrvoPath(), "TriStimulus", { { 50.01f, 0.0f, 0.0f } });
        }) << white << white + ": Successful" << QString()
                                                  << QString();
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
    void steps()
    {
        QFETCH(Script, script);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(QString, user);
        QFETCH(QString, tip);
        Travo3Bench bench;
        script(bench);
        Run(bench);
        InstructionSheetUser sheetUser = User(bench);
        QVERIFY(Follow(bench, sheetUser));
        const bool passed = developer.endsWith("Successful");
        QCOMPARE(bench.Harness().status, passed ? 0 : 1);
        QCOMPARE(Line(bench.Harness().DeveloperLog(), title), developer);
        if (!user.isEmpty())
            QCOMPARE(Line(bench.Harness().UserLog(), title), user);
        if (!tip.isEmpty())
            QVERIFY(bench.Harness().UserLog().contains("Tip:\n" + tip));
        QCOMPARE(StoredWhiteBase(bench.TablePath()).isEmpty(), !passed);
        // No repeat is offered, and every handle the test opened is released.
        QVERIFY(!QuillonTest::MessageBoxAnswerer::WaitForBox(0));
        QVERIFY(Released());
    }

    // The instrument's press followed at once by another event, of the instrument or of the
    // table, before the step looks: the step still takes the press.
    void pressFollowedAtOnce_data()
    {
        QTest::addColumn<bool>("fromTable");
        QTest::addColumn<unsigned int>("event");
        QTest::newRow("the Orvo3 ready") << false << 0u + ORVO3_EventReadyToScan;
        QTest::newRow("the table attached") << true << 0u + ORVO3_EventTableAttached;
    }
    void pressFollowedAtOnce()
    {
        QFETCH(bool, fromTable);
        QFETCH(unsigned int, event);
        auto* instrument = reinterpret_cast<ORVO3_Device_*>(0x10);
        auto* table = reinterpret_cast<ORVO3_Device_*>(0x20);
        Travo3WhiteTransfer test(nullptr);
        Travo3WhiteTransfer::DeviceEventFunction(instrument, ORVO3_EventButtonPressed, &test);
        Travo3WhiteTransfer::DeviceEventFunction(fromTable ? table : instrument, event, &test);
        QCOMPARE(WhiteTransferSteps::TakeInstrumentEvent(
                     *test.Wait(), instrument, [] { return true; }, ORVO3_EventDisconnected),
            0u + ORVO3_EventButtonPressed);
    }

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
        Travo3Bench bench(true, false, table);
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
        bench.Control().SetHands(bench.OrvoPath(), false);
        Run(bench);
        InstructionSheetUser user(bench);
        QVERIFY(user.LookFor("Unplug your Orvo from the Travo 3", 30000));
        QVERIFY(NeverOffersContinue(user));
        Place(bench.OrvoPath(), QString());
        if (!tableStays)
            bench.Bus().Remove(bench.TablePath());
        QTRY_VERIFY(user.Button("Continue"));
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
    }

    // A press of another Orvo3's button while the calibration waits is ignored.
    void anotherOrvo3sButton()
    {
        Travo3Bench bench(true, true);
        StandingAlone(bench);
        bench.Control().SetHands(bench.StandalonePath(), false);
        Run(bench);
        InstructionSheetUser user(bench);
        QVERIFY(user.LookFor(cCalibrationRequest, 30000));
        const bool mainChosen
            = bench.Control().CallNames(bench.OrvoPath()).contains("ORVO3_OpenDevice");
        const QString chosen = mainChosen ? bench.OrvoPath() : bench.StandalonePath();
        const QString other = mainChosen ? bench.StandalonePath() : bench.OrvoPath();
        bench.Control().FireEvent(other, ORVO3_EventButtonPressed);
        QTest::qWait(300);
        QVERIFY(user.LookFor(cCalibrationRequest, 0));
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
        InstructionSheetUser user = User(bench);
        QVERIFY(user.LookFor(cReplugText, 30000));
        QString wrong;
        if (otherTable) {
            wrong = bench.Bus().AddInstrument(cUSB_Travo3, "1-4", bench.Bus().Root(), "4000999");
            Place(bench.OrvoPath(), wrong);
        } else {
            wrong = bench.Bus().AddInstrument(cUSB_Orvo3, "1-2.3", bench.HubPath(), "3000999");
        }
        QVERIFY(NeverOffersContinue(user));
        bench.Bus().Remove(wrong);
        Place(bench.OrvoPath(), bench.TablePath());
        QVERIFY(Follow(bench, user));
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.DeveloperEntry("Insert Orvo into Travo 3"),
            QString("Insert Orvo into Travo 3: Successful"));
        QVERIFY(!StoredWhiteBase(bench.TablePath()).isEmpty());
        QVERIFY(Released());
    }

    // The Orvo3 pulled while a step waits for its button: the wait ends with the disconnection
    // of the Orvo 3, for the user and the developer alike, instead of waiting for a press that
    // cannot come.
    void unpluggedWhileWaitingForTheButton_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::newRow("calibration") << cCalibrationRequest << "Orvo Calibration"
                                     << "Orvo Calibration: Fail (Orvo 3 disconnected)";
        QTest::newRow("white reference")
            << cWhiteRequest << "Measure Travo 3 White Reference"
            << "Measure Travo 3 White Reference: Fail (Orvo 3 disconnected)";
    }
    void unpluggedWhileWaitingForTheButton()
    {
        QFETCH(QString, request);
        QFETCH(QString, title);
        QFETCH(QString, user);
        Travo3Bench bench;
        StandingAlone(bench);
        Run(bench);
        InstructionSheetUser sheetUser = User(bench);
        QVERIFY(sheetUser.LookFor(request, 30000));
        bench.Bus().Remove(bench.OrvoPath());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.DeveloperEntry(title), user);
        QCOMPARE(bench.UserEntry(title), user);
        QVERIFY(Released());
    }

    // A stop while a step waits (for the Orvo3 on its own, its button, the Orvo3 on the
    // table), from the runner or the sheet's Abort: the aborted texts, ABORT, nothing open.
    void stopWhileWaiting_data()
    {
        QTest::addColumn<QString>("text"); // the sheet's text while the step waits
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("sheetAbort");
        QTest::newRow("step 3") << "Unplug your Orvo"
                                << "Connect Orvo as standalone instrument" << false;
        QTest::newRow("step 4") << "Please make sure the Orvo instrument is placed properly"
                                << "Orvo Calibration" << false;
        QTest::newRow("step 4, the sheet's Abort")
            << "Please make sure the Orvo instrument is placed properly"
            << "Orvo Calibration" << true;
        QTest::newRow("step 5") << "Turn the height adjustment wheel"
                                << "Measure Travo 3 White Reference" << false;
        QTest::newRow("step 6") << cReplugText << "Insert Orvo into Travo 3" << false;
        QTest::newRow("step 6, the sheet's Abort")
            << cReplugText << "Insert Orvo into Travo 3" << true;
    }
    void stopWhileWaiting()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, sheetAbort);
        Travo3Bench bench;
        // In step 3 the Orvo3 stays on the table; for the later steps it stands alone from the
        // start, and nobody puts it back on the table.
        if (text.startsWith("Unplug"))
            bench.Control().SetHands(bench.OrvoPath(), false);
        else
            StandingAlone(bench);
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

QTEST_MAIN(tst_Travo3WhiteTransfer)
#include "tst_Travo3WhiteTransfer.moc"
