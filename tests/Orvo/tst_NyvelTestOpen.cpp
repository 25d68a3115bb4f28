/*
 * Drives NyvelTestOpen through scripted answers of a simulated instrument and checks what the test
 * reports for each. A row of the table carries a Setup function that is stored first and applied
 * only when the row runs, to a fresh bench, before the instrument is opened.
 * QuillonTest::CheckOpen then runs the opening. After it, scripted() reads the developer log back
 * for the memory image that a refused opening can leave there, and compares the revision the suite
 * ended up with.
 */
#include "Orvo/DeviceDataFileOrvo.h"
#include "Orvo/NyvelTestOpen.h"
#include "OrvoBench.h"
#include "Support/OpenChecks.h"

#include <QtTest>
#include <functional>

using Korvel::Sdk::Bench::Repeat;
using Setup = std::function<void(Korvel::Sdk::Bench::BenchControl&, const QString&)>;
// The data table stores its cells by meta type, so a std::function needs this declaration to serve
// as a column and to be fetched again.
Q_DECLARE_METATYPE(Setup)

namespace {

// The general tip, expected by the failing rows that have no advice of their own.
const QString cTip = SingleTest::DisReconnectMsg();

// The code is captured by value because the function runs long after the data function has
// returned.
Setup OpenAnswers(std::uint32_t code)
{
    return [code](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        control.SetResult(path, "NYVEL_OpenDevice", code);
    };
}

// The revision is a QString, not a char, so that rows can also script an empty one or one of two
// characters.
Setup Revision(const QString& revision)
{
    return [revision](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        control.SetOption(path, "HWRevision", revision);
    };
}

// Applies first, then second, so where both script the same thing the second has the last word.
// Copies of both are held, so temporaries may be passed.
Setup Both(Setup first, Setup second)
{
    return [first, second](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        first(control, path);
        second(control, path);
    };
}

// Only the pointer to the name is captured, not its text, so the name has to outlive the table;
// the rows pass named constants.
Setup Knob(const char* name, const QVariant& value)
{
    return [name, value](Korvel::Sdk::Bench::BenchControl& control, const QString& path) {
        control.SetKnob(path, name, value);
    };
}

} // namespace

// QtTest pairs the two slots by name: scripted_data() fills the table once, then scripted() runs
// for each row with its own bench.
class tst_NyvelTestOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scripted_data()
    {
        // The columns must be added in the order in which the rows stream their cells, and with
        // exactly the same types. That is why the cells below are wrapped as Setup, QString() or
        // QStringList.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("status");
        // Filled for the refused one-letter revisions and for the open codes 51 and 71; empty in
        // the other rows.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QStringList>("developer");
        QTest::addColumn<int>("imageBytes"); // of the one block in the log; -1: no block
        QTest::addColumn<char>("revision"); // the suite's; '?': the instrument's own

        const Setup none = [](auto&, const QString&) {};
        // The '%1' stays unfilled in the table; nothing in this function puts a path in.
        const QString opened = "Open instrument '%1': Successful";
        const QString refused = "Open instrument '%1': Fail";
        QTest::newRow("healthy") << none << 0 << QString()
                                 << QStringList { "Connection: Successful",
                                        "Open instrument: Successful" }
                                 << QStringList { "Connection: Successful", opened } << -1 << '?';
        // The line break that ends the user text leaves no room for a detail after "Successful":
        // that the device was already open is expected for the developer only.
        QTest::newRow("already open")
            << Setup([](auto& control, const QString& path) {
                   control.SetResult(path, "NYVEL_GetConnectionStatus", 3);
               })
            << 0 << QString() << QStringList { "Connection: Successful\n" }
            << QStringList { "Connection: Successful (Device was already open)", opened } << -1
            << '?';
        // The '\0' in the last column means that the suite has no revision. All rows with status 1
        // expect it, also those where the instrument did report one.
        QTest::newRow("disconnected")
            << Setup([](auto& control, const QString& path) {
                   control.SetResult(path, "NYVEL_GetConnectionStatus", 0);
               })
            << 1 << QString()
            << QStringList { "Connection: Fail (Instrument disconnected)", "Tip:\n" + cTip }
            << QStringList { "Connection: Fail (Instrument disconnected)" } << -1 << '\0';
        // A status without a wording of its own: the user text ends right after "Fail", and the
        // developer text is pinned only up to the opening bracket.
        QTest::newRow("status 5") << Setup([](auto& control, const QString& path) {
            control.SetResult(path, "NYVEL_GetConnectionStatus", 5);
        }) << 1 << QString() << QStringList { "Connection: Fail\n" }
                                  << QStringList { "Connection: Fail (" } << -1 << '\0';
        // A lower-case letter is accepted and kept as it is: the suite must hold 'e', not 'E'.
        QTest::newRow("revision e")
            << Revision("e") << 0 << QString() << QStringList { "Open instrument: Successful" }
            << QStringList { opened } << -1 << 'e';
        // Letters before E are refused in both cases, 'D' here and 'c' in the next row, and the
        // tip quotes the letter as the instrument gave it.
        QTest::newRow("revision D")
            << Revision("D") << 1 << "Instrument revision"
            << QStringList { "Open instrument: Fail\n",
                   "Tip:\nThis instrument revision 'D' is not supported." }
            << QStringList { refused + " (\n    Invalid HW revision: 'D')" } << -1 << '\0';
        QTest::newRow("revision c")
            << Revision("c") << 1 << "Instrument revision"
            << QStringList { "Tip:\nThis instrument revision 'c' is not supported." }
            << QStringList { "Invalid HW revision: 'c'" } << -1 << '\0';
        // A revision that is not exactly one character, '' here and 'E1' below, is refused with
        // the general tip and no box, although 'E1' begins with an accepted letter.
        QTest::newRow("revision empty")
            << Revision("") << 1 << QString() << QStringList { "Tip:\n" + cTip }
            << QStringList { refused + " (Invalid HW revision: '')" } << -1 << '\0';
        QTest::newRow("revision E1")
            << Revision("E1") << 1 << QString() << QStringList { "Tip:\n" + cTip }
            << QStringList { refused + " (Invalid HW revision: 'E1')" } << -1 << '\0';

        const QString inUse
            = "NYVEL_OpenDevice failed (Device is used by another application) - 51";
        // The opening is refused, yet the memory is still read and logged: one block of 8192 bytes
        // is expected next to the error.
        QTest::newRow("open refused 51")
            << OpenAnswers(51) << 1 << "Instrument is already in use"
            << QStringList { "Open instrument: Fail",
                   "Tip:\nThis instrument is already in use.\nPlease quit all Nyvel "
                   "applications first." }
            << QStringList { ": Fail (" + inUse + ")" } << 8192 << '\0';
        // This row and the next refuse different NYVEL_Private calls, ':1' and ':2'. Both expect
        // the same inspection text after the open error and no block. The box still follows the
        // open code, so 71 reports corruption even when the inspection fails.
        QTest::newRow("open refused 71, memory unreadable")
            << Both(OpenAnswers(71),
                   [](auto& control, const QString& path) {
                       control.SetResult(path, "NYVEL_Private:1", 52);
                   })
            << 1 << "Instrument corrupted"
            << QStringList { "Tip:\nThis instrument is corrupted.\nPlease contact Korvel "
                             "Customer Service." }
            << QStringList { " - 71\n    Inspection: NYVEL_Private failed (Error 52) - 52)" } << -1
            << '\0';
        QTest::newRow("open refused 52, memory read refused")
            << Both(OpenAnswers(52),
                   [](auto& control, const QString& path) {
                       control.SetResult(path, "NYVEL_Private:2", 52);
                   })
            << 1 << QString() << QStringList { "Tip:\n" + cTip }
            << QStringList { " - 52\n    Inspection: NYVEL_Private failed (Error 52) - 52)" } << -1
            << '\0';
        // A read that succeeds but reports 0 bytes counts as an invalid size and leaves no block.
        QTest::newRow("open refused 71, no bytes read")
            << Both(OpenAnswers(71), Knob(Korvel::Sdk::Orvo::cKnobReportedBytesRead, 0)) << 1
            << "Instrument corrupted" << QStringList()
            << QStringList { " - 71\n    Inspection: Invalid Eeprom size)" } << -1 << '\0';
        QTest::newRow("open refused 20")
            << OpenAnswers(20) << 1 << QString() << QStringList { "Tip:\n" + cTip }
            << QStringList { "Device is already open) - 20)" } << 8192 << '\0';
        QTest::newRow("open refused 52")
            << OpenAnswers(52) << 1 << QString() << QStringList { "Tip:\n" + cTip }
            << QStringList { " - 52)" } << 8192 << '\0';
        // The block holds what was reported as read, 5000 bytes, not the full 8192.
        QTest::newRow("fewer bytes read")
            << Both(OpenAnswers(52), Knob(Korvel::Sdk::Orvo::cKnobReportedBytesRead, 5000)) << 1
            << QString() << QStringList() << QStringList() << 5000 << '\0';
        // Faults of the instrument that must not reach an allocation or a read past the end.
        QTest::newRow("more bytes read than asked")
            << Both(OpenAnswers(52), Knob(Korvel::Sdk::Orvo::cKnobReportedBytesRead, 100000)) << 1
            << QString() << QStringList() << QStringList() << 8192 << '\0';
        QTest::newRow("nothing read")
            << Both(OpenAnswers(51), Knob(Korvel::Sdk::Orvo::cKnobReportedBytesRead, 0)) << 1
            << "Instrument is already in use" << QStringList { "Open instrument: Fail" }
            << QStringList { " - 51\n    Inspection: Invalid Eeprom size)" } << -1 << '\0';
        QTest::newRow("memory size 0")
            << Both(OpenAnswers(52), Knob(Korvel::Sdk::Orvo::cKnobReportedMemorySize, 0)) << 1
            << QString() << QStringList()
            << QStringList { " - 52\n    Inspection: Invalid memory size 0)" } << -1 << '\0';
        // 0xFFFFFFF0 is 4294967280, 16 below 2^32. The expected text shows it must be handled as
        // unsigned; as a signed 32-bit number it would read -16.
        QTest::newRow("memory size beyond any instrument")
            << Both(OpenAnswers(52), Knob(Korvel::Sdk::Orvo::cKnobReportedMemorySize, 0xFFFFFFF0u))
            << 1 << QString() << QStringList()
            << QStringList { "\n    Inspection: Invalid memory size 4294967280)" } << -1 << '\0';
    }

    // Only three of the columns are fetched here; what is compared in this function is the image
    // and the revision, after CheckOpen is through.
    void scripted()
    {
        QFETCH(Setup, setup);
        QFETCH(int, imageBytes);
        QFETCH(char, revision);

        OrvoBench bench;
        // The answers have to be in place before CheckOpen, since the opening is what asks for
        // them.
        setup(bench.Control(), bench.OrvoPath());
        QuillonTest::CheckOpen<NyvelTestOpen>(bench, bench.OrvoPath());
        // A failed comparison inside CheckOpen returns only from CheckOpen, so without this check
        // the function would go on and add misleading failures.
        if (QTest::currentTestFailed())
            return;

        const QString developerLog = bench.Harness().DeveloperLog();
        const auto blocks = DeviceDataFileOrvo::GetData(developerLog.toUtf8());
        // This also guards first() below: with no block in the log the comparison fails and
        // returns before an empty list is accessed.
        QCOMPARE(blocks.size(), imageBytes < 0 ? 0 : 1);
        if (imageBytes >= 0) {
            QCOMPARE(int(blocks.first().eeprom.size()), imageBytes);
            // The serial number comes from the image's directory, which a short image lacks.
            QCOMPARE(blocks.first().serial, imageBytes >= 8192 ? 1000124u : 0u);
        }
        // The healthy rows don't fix a letter. Any character from 'E' (69) upwards will do, which
        // takes in the lower-case letters, while the '\0' of a failed opening does not.
        if (revision == '?')
            QVERIFY(bench.Suite()->DeviceRevision() >= 'E');
        else
            QCOMPARE(bench.Suite()->DeviceRevision(), revision);
    }
};

// The class is declared in this source file, so the moc output has to be included after it for its
// meta object to be built.
QTEST_MAIN(tst_NyvelTestOpen)
#include "tst_NyvelTestOpen.moc"
