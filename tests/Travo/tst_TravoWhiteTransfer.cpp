#include "Orvo/NyvelDialog.h"
#include "Support/InstructionSheetUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/WhiteTransferSteps.h"
#include "Travo/TravoSuiteWhiteTransfer.h"
#include "Travo/TravoWhiteTransfer.h"
#include "TravoBench.h"

#include <QtTest>

#include <limits>

using QuillonTest::InstructionSheetUser;
// What the test changes on the bench before the run.
using Script = std::function<void(TravoBench&)>;
Q_DECLARE_METATYPE(Script)

namespace {

const QString cCalibrationRequest = QStringLiteral("press the measurement button");
const QString cWhiteRequest = QStringLiteral("Press the Orvo button");

// The user at the bench: presses Continue whenever the sheet offers it and, unless the hands
// alone do it, the Orvo's button whenever the sheet asks for it.
InstructionSheetUser User(TravoBench& bench, bool pressesButton = true)
{
    InstructionSheetUser::Press press;
    if (pressesButton) {
        const QString orvo = bench.OrvoPath();
        press = [orvo] { TravoBench::Control().FireEvent(orvo, NYVEL_EVENT_BUTTON_PRESSED); };
    }
    return InstructionSheetUser(bench, { cCalibrationRequest, cWhiteRequest }, press,
        { "Travo2NyvelRevA.png", "Travo2NyvelRevE.png" });
}

// Follows the sheet until the run is over; a run that is stuck is stopped, and fails.
bool Follow(TravoBench& bench, InstructionSheetUser& user)
{
    if (user.LookUntil([&bench] { return bench.Harness().status >= 0; }, 20000))
        return bench.WaitFinished();
    bench.Harness().Abort();
    bench.WaitFinished();
    return false;
}

// No table and no Orvo is left open.
bool Released()
{
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (NYVEL_GetConnectionStatus(devices[i]) & (NYVEL_STATUS_OPEN | NYVEL_STATUS_TABLE_OPEN))
            return false;
    }
    return count > 0;
}

} // namespace

class tst_TravoWhiteTransfer : public QObject
{
    Q_OBJECT

    static void Run(TravoBench& bench, const QString& path = QString())
    {
        bench.Harness().Start(std::make_shared<TravoSuiteWhiteTransfer>(
            &bench, path.isEmpty() ? bench.TablePath() : path));
    }

private Q_SLOTS:

    // The whole procedure with the bench's hands and a user who presses Continue; the picture
    // of the replugging follows the Orvo's hardware revision.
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
        TravoBench bench;
        bench.Control().SetOption(bench.OrvoPath(), "HWRevision", revision);
        const QString before
            = NyvelSingleTest::GetOption("NYVELT_3001", TravoBench::TableDevice(bench.TablePath()));
        Run(bench);
        InstructionSheetUser user = User(bench);
        QVERIFY(Follow(bench, user));
        QCOMPARE(user.Picture(), picture);
        const QStringList& texts = user.Texts();
        QCOMPARE(bench.Harness().status, 0);
        const QString developer = bench.Harness().DeveloperLog();
        for (const char* title : { "Connection", "Connect Orvo as standalone instrument",
                 "Orvo Calibration", "Measure Travo White Reference", "Insert Orvo into Travo",
                 "Save new White Base in Travo" })
            QCOMPARE(TravoBench::Entry(developer, title), QString(title) + ": Successful");
        // The Orvo sat on the table: the sheet asked to unplug it first.
        QVERIFY(texts.filter("Unplug your Orvo from the Travo").size() == 1);
        QVERIFY(texts
                    .filter("Disconnect the Orvo with serial number 1000123 and connect it to "
                            "the Travo with serial number 2000456.")
                    .size()
            == 1);
        // The table holds the new white base.
        QVERIFY(bench.Control().Calls(bench.TablePath()).contains("NYVELT_Private(1)"));
        // Checked at the start and opened once more when the Orvo is back on it, however often
        // the replugging step looked at the bus.
        QCOMPARE(bench.Control().CallNames(bench.TablePath()).count("NYVEL_OpenDevice"), 2);
        QVERIFY(
            NyvelSingleTest::GetOption("NYVELT_3001", TravoBench::TableDevice(bench.TablePath()))
            != before);
        QVERIFY(Released());
        QTRY_VERIFY(bench.findChildren<NyvelDialog*>().isEmpty());
    }

    // Nobody but the hands presses the Orvo's button, also when they are quicker than the
    // steps that listen for it (at once: the presses after opening and after calibrating come
    // before the step asks; a little later: they press about when the step begins to listen,
    // tried a few times): the transfer still ends by itself.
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
            TravoBench bench;
            bench.Control().SetHandsDelay(static_cast<unsigned long>(delay));
            Run(bench);
            InstructionSheetUser user = User(bench, false);
            QVERIFY(Follow(bench, user));
            QCOMPARE(bench.Harness().status, 0);
            QCOMPARE(
                TravoBench::Entry(bench.Harness().DeveloperLog(), "Save new White Base in Travo"),
                QString("Save new White Base in Travo: Successful"));
            QVERIFY(Released());
        }
    }

    // Scripted answers of the table and the Orvo; each failure ends the run there.
    void steps_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<QString>("tip");
        const auto option = [](bool table, const char* key, const char* value) {
            return Script([=](TravoBench& bench) {
                bench.Control().SetOption(table ? bench.TablePath() : bench.OrvoPath(), key, value);
            });
        };
        QTest::newRow("table serial 100")
            << option(true, "NYVELT_SerialNumber", "100") << "Connection"
            << "Connection: Fail"
            << "";
        QTest::newRow("table serial not a number")
            << option(true, "NYVELT_SerialNumber", "A2000456") << "Connection"
            << "Connection: Fail"
            << "";
        QTest::newRow("table serial 101")
            << option(true, "NYVELT_SerialNumber", "101") << "Connection"
            << "Connection: Successful"
            << "";
        QTest::newRow("Orvo serial 100")
            << option(false, "SerialNumber", "100") << "Orvo Calibration"
            << "Orvo Calibration: Fail (invalid serial number 100)"
            << "";
        QTest::newRow("Orvo serial 101")
            << option(false, "SerialNumber", "101") << "Orvo Calibration"
            << "Orvo Calibration: Successful"
            << "";
        QTest::newRow("two tables") << Script([](TravoBench& bench) {
            bench.Bus().AddInstrument(3, "1-4", bench.Bus().Root(), "2000999");
        }) << "Connection"
                                    << "Connection: Fail (Multiple Travo instruments connected)"
                                    << "Plugin only one Travo";
        QTest::newRow("calibration refused") << Script([](TravoBench& bench) {
            bench.Control().SetResult(bench.OrvoPath(), "NYVEL_Calibrate", NYVEL_ERR_USB_POWER);
        }) << "Orvo Calibration"
                                             << "Orvo Calibration: Fail (injected - 53)"
                                             << "";
        QTest::newRow("white too dark") << Script([](TravoBench& bench) {
            bench.Control().SetNextMeasurements(
                bench.OrvoPath(), "TriStimulus", { { 50.0f, 0.0f, 0.0f } });
        }) << "Measure Travo White Reference"
                                        << "Measure Travo White Reference: Fail (Travo White "
                                           "Reference is too dark.)"
                                        << "";
        const auto refuse = [](bool table, const char* call, std::uint32_t code, int passing = 0) {
            return Script([=](TravoBench& bench) {
                bench.Control().SetResult(table ? bench.TablePath() : bench.OrvoPath(), call, code,
                    Korvel::Sdk::Bench::Repeat::Once, passing);
            });
        };
        // The table's open in the first step passes; the standalone Orvo's fails.
        QTest::newRow("Orvo open refused")
            << refuse(false, "NYVEL_OpenDevice", NYVEL_ERR_IN_USE, 1) << "Orvo Calibration"
            << "Orvo Calibration: Fail (injected - 51)"
            << "";
        QTest::newRow("calibration mode refused")
            << refuse(false, "NYVEL_SetOption:MeasurementMode", NYVEL_ERR_INVALID_ARGUMENT)
            << "Orvo Calibration"
            << "Orvo Calibration: Fail (injected - 10)"
            << "";
        const QString white = "Measure Travo White Reference";
        QTest::newRow("white trigger refused")
            << refuse(false, "NYVEL_TriggerMeasurement", NYVEL_ERR_COMMUNICATION) << white
            << white + ": Fail (injected - 52)"
            << "";
        QTest::newRow("white spectrum refused")
            << refuse(false, "NYVEL_GetSpectrum", NYVEL_ERR_NO_DATA) << white
            << white + ": Fail (injected - 14)"
            << "";
        QTest::newRow("white colour space refused") << refuse(
            false, "NYVEL_SetOption:ColorSpaceDescription.Type", NYVEL_ERR_INVALID_ARGUMENT)
                                                    << white << white + ": Fail (injected - 10)"
                                                    << "";
        QTest::newRow("white readout refused")
            << refuse(false, "NYVEL_GetTriStimulus", NYVEL_ERR_NO_DATA) << white
            << white + ": Fail (injected - 14)"
            << "";
        QTest::newRow("home position missed")
            << refuse(true, "NYVEL_MoveToHomePosition", NYVEL_ERR_POSITION_NOT_REACHED)
            << "Save new White Base in Travo"
            << "Save new White Base in Travo: Fail (injected - 2002)"
            << "";
        QTest::newRow("white base refused") << Script([](TravoBench& bench) {
            bench.Control().SetResult(bench.TablePath(), "NYVELT_Private", NYVEL_ERR_COMMUNICATION);
        }) << "Save new White Base in Travo"
                                            << "Save new White Base in Travo: Fail (injected - 52)"
                                            << "";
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
            << "";
        QTest::newRow("spectrum infinite")
            << spectrum(20, -std::numeric_limits<float>::infinity())
            << "Save new White Base in Travo"
            << "Save new White Base in Travo: Fail (invalid white spectrum: value 20 is -inf)"
            << "";
    }
    void steps()
    {
        QFETCH(Script, script);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        QFETCH(QString, tip);
        TravoBench bench;
        const QString before
            = NyvelSingleTest::GetOption("NYVELT_3001", TravoBench::TableDevice(bench.TablePath()));
        script(bench);
        Run(bench);
        InstructionSheetUser user = User(bench);
        QVERIFY(Follow(bench, user));
        const bool passed = developer.endsWith("Successful");
        QCOMPARE(bench.Harness().status, passed ? 0 : 1);
        QString entry = TravoBench::Entry(bench.Harness().DeveloperLog(), title);
        // The SDK's own error text stands between the parentheses; the number ends them.
        if (entry.contains(" - "))
            entry = entry.left(entry.indexOf(" (") + 2) + "injected"
                + entry.mid(entry.lastIndexOf(" - "));
        QCOMPARE(entry, developer);
        if (!tip.isEmpty())
            QVERIFY(bench.Harness().UserLog().contains("Tip:\n" + tip));
        // The table holds a new white base exactly when the run passed.
        QCOMPARE(
            NyvelSingleTest::GetOption("NYVELT_3001", TravoBench::TableDevice(bench.TablePath()))
                != before,
            passed);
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
        QTest::newRow("the Orvo ready") << false << 0u + NYVEL_EVENT_READY_TO_SCAN;
        QTest::newRow("the table attached") << true << 0u + NYVEL_EVENT_TABLE_ATTACHED;
    }
    void pressFollowedAtOnce()
    {
        QFETCH(bool, fromTable);
        QFETCH(unsigned int, event);
        auto* instrument = reinterpret_cast<NYVEL_Device_*>(0x10);
        auto* table = reinterpret_cast<NYVEL_Device_*>(0x20);
        TravoWhiteTransfer test(nullptr);
        TravoWhiteTransfer::DeviceEventFunction(instrument, NYVEL_EVENT_BUTTON_PRESSED, &test);
        TravoWhiteTransfer::DeviceEventFunction(fromTable ? table : instrument, event, &test);
        QCOMPARE(WhiteTransferSteps::TakeInstrumentEvent(
                     *test.Wait(), instrument, [] { return true; }, NYVEL_EVENT_ORVO_DISCONNECTED),
            0u + NYVEL_EVENT_BUTTON_PRESSED);
    }

    // No table at the path: opening it fails with the recorder's texts.
    void noTableAtThePath()
    {
        TravoBench bench;
        Run(bench, "/sys/devices/none");
        InstructionSheetUser user = User(bench);
        QVERIFY(Follow(bench, user));
        QCOMPARE(bench.Harness().status, 1);
        QVERIFY(TravoBench::Entry(bench.Harness().DeveloperLog(), "Connection")
                    .startsWith("Connection: Fail ("));
    }

    // The Orvo pulled while a step waits for its button: the wait ends with the disconnection
    // instead of waiting for a press that cannot come.
    void unpluggedWhileWaitingForTheButton_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("title");
        QTest::newRow("calibration") << "press the measurement button"
                                     << "Orvo Calibration";
        QTest::newRow("white reference") << "Press the Orvo button"
                                         << "Measure Travo White Reference";
    }

    void unpluggedWhileWaitingForTheButton()
    {
        QFETCH(QString, request);
        QFETCH(QString, title);
        TravoBench bench;
        // The hands press a second after the request: the Orvo is pulled before that.
        bench.Control().SetHandsDelay(100000);
        Run(bench);
        // The user presses Continue where the sheet offers it, until it asks for the button.
        InstructionSheetUser user(bench);
        QVERIFY(user.LookFor(request, 30000));
        TravoBench::Bus().Remove(bench.OrvoPath());
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(TravoBench::Entry(bench.Harness().DeveloperLog(), title),
            title + ": Fail (Orvo disconnected)");
        QCOMPARE(TravoBench::Entry(bench.Harness().UserLog(), title),
            title + ": Fail (Orvo disconnected)");
        QVERIFY(Released());
    }

    // A stop while a step waits (for the Orvo on its own, its button, the Orvo on the table):
    // the aborted texts and ABORT.
    void stopWhileWaiting_data()
    {
        QTest::addColumn<QString>("text"); // the sheet's text while the step waits
        QTest::addColumn<QString>("title");
        QTest::newRow("step 3") << "Unplug your Orvo"
                                << "Connect Orvo as standalone instrument";
        QTest::newRow("step 4") << "Please make sure the Orvo instrument is placed properly"
                                << "Orvo Calibration";
        QTest::newRow("step 5") << "Turn the height adjustment wheel"
                                << "Measure Travo White Reference";
        QTest::newRow("step 6") << "Disconnect the Orvo with serial number"
                                << "Insert Orvo into Travo";
    }
    void stopWhileWaiting()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        TravoBench bench;
        // In step 3 the Orvo stays on the table; later the hands have replugged it, and the
        // user presses its button and Continue before the hands would.
        if (text.startsWith("Unplug"))
            bench.Control().SetHands(bench.OrvoPath(), false);
        else
            bench.Control().SetHandsDelay(100000);
        Run(bench);
        InstructionSheetUser user = User(bench);
        QVERIFY(user.LookFor(text, 20000));
        bench.Harness().Abort();
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 2);
        QCOMPARE(TravoBench::Entry(bench.Harness().UserLog(), title), title + ": Fail (Aborted)");
        QCOMPARE(
            TravoBench::Entry(bench.Harness().DeveloperLog(), title), title + ": Fail (Aborted)");
        QVERIFY(Released());
    }
};

QTEST_MAIN(tst_TravoWhiteTransfer)
#include "tst_TravoWhiteTransfer.moc"
