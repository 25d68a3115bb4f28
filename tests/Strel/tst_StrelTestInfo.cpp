/*
 * Runs StrelTestInfo on a StrelBench and compares what the run leaves behind: the status, the
 * user's and developer's log entries and the title of the log. A test scripts the instrument's
 * answers with SetOption before Start, waits for the end of the run and only then reads the
 * results. Where a box is expected, the test has to close it between Start and WaitFinished. The
 * two data functions hold the answers with the log text expected for them.
 */
#include "Strel/StrelTestInfo.h"
#include "StrelBench.h"
#include "Support/MessageBoxAnswerer.h"

#include <QtTest>

using Options = QList<QPair<QString, QString>>;
// QVariant must know the type before addColumn and QFETCH can carry it. The alias is needed
// because the comma inside QPair would split the macro's argument in two.
Q_DECLARE_METATYPE(Options)

using QuillonTest::MessageBoxAnswerer;

// The information test on a simulated chart reader whose answers the table scripts.
class tst_StrelTestInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and each data row, even when a failed check
    // returned early, so a box left open does not reach the next run.
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void entries_data()
    {
        // Each row streams its values in the order of these columns, and entries() fetches them by
        // the same names and types.
        QTest::addColumn<Options>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");

        // The user's entry has the name alone, while the developer's adds the answered code in
        // brackets.
        QTest::newRow("A3+") << Options { { "24102", "3" } } << "Type"
                             << "Type: A3+"
                             << "Type: A3+ (3)";
        QTest::newRow("A3+ UVCut") << Options { { "24102", "2" } } << "Type"
                                   << "Type: A3+UVCut"
                                   << "Type: A3+UVCut (2)";
        // Code 1 has no name, so the developer's entry keeps two blanks before the bracket: one
        // after the colon and one before "(1)".
        QTest::newRow("no name") << Options { { "24102", "1" } } << "Type"
                                 << "Type: "
                                 << "Type:  (1)";
        QTest::newRow("UVCut") << Options { { "24102", "0" } } << "Type"
                               << "Type: UVCut"
                               << "Type: UVCut (0)";
        // An answer that is no number gets the name of code 0 and does not fail the run; the
        // developer's entry still shows the raw "x7".
        QTest::newRow("type not a number") << Options { { "24102", "x7" } } << "Type"
                                           << "Type: UVCut"
                                           << "Type: UVCut (x7)";
        // The answer is year then month, two digits each: "1403" is read as 14 and 03 and logged
        // as 03/2014.
        QTest::newRow("calibration date") << Options { { "24107", "1403" } } << "Calibration date"
                                          << "Calibration date: 03/2014"
                                          << "Calibration date: 03/2014";
        // A date the program cannot read fails its step and says what the instrument answered.
        QTest::newRow("calibration date empty") << Options { { "24107", "" } } << "Calibration date"
                                                << "Calibration date: Fail (Unreadable date: '')"
                                                << "Calibration date: Fail (Unreadable date: '')";
        QTest::newRow("calibration date short")
            << Options { { "24107", "1" } } << "Calibration date"
            << "Calibration date: Fail (Unreadable date: '1')"
            << "Calibration date: Fail (Unreadable date: '1')";
        // One character too many fails as well, although the first four would make a valid date.
        QTest::newRow("calibration date long")
            << Options { { "24107", "14031" } } << "Calibration date"
            << "Calibration date: Fail (Unreadable date: '14031')"
            << "Calibration date: Fail (Unreadable date: '14031')";
        // Four digits are not enough: here the month would be 13.
        QTest::newRow("calibration month 13")
            << Options { { "24107", "1413" } } << "Calibration date"
            << "Calibration date: Fail (Unreadable date: '1413')"
            << "Calibration date: Fail (Unreadable date: '1413')";
        QTest::newRow("calibration date not digits")
            << Options { { "24107", "14a3" } } << "Calibration date"
            << "Calibration date: Fail (Unreadable date: '14a3')"
            << "Calibration date: Fail (Unreadable date: '14a3')";
        QTest::newRow("white tile") << Options { { "24106", "WT123" } } << "White tile ID"
                                    << "White tile ID: WT123"
                                    << "White tile ID: WT123";
        QTest::newRow("firmware") << Options { { "24101", "3.0.9" } } << "Firmware version"
                                  << "Firmware version: 3.0.9"
                                  << "Firmware version: 3.0.9";
        // Blanks count as a serial number and pass. The three blanks expected after the colon are
        // the separator and the two that were answered.
        QTest::newRow("serial of blanks") << Options { { "24105", "  " } } << "Serial number Strel"
                                          << "Serial number Strel:   "
                                          << "Serial number Strel:   ";
        // What the instrument reports is logged as it is, never used as a path.
        QTest::newRow("serial with a path")
            << Options { { "24105", "../x" } } << "Serial number Strel"
            << "Serial number Strel: ../x"
            << "Serial number Strel: ../x";
    }

    // Every line of a run, as the instrument answered it; an answer the program cannot use
    // fails the run.
    void entries()
    {
        QFETCH(Options, options);
        QFETCH(QString, title);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        StrelBench bench;
        // The answers have to be in place before Start, as the run may ask for them at once.
        for (const auto& option : options)
            bench.SetOption(option.first, option.second);
        bench.Start({ StrelBench::Make<StrelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        // The expected status comes from the developer column: "Calibration date: Fail (...)" asks
        // for 1, "Type: UVCut (x7)" for 0.
        QCOMPARE(bench.Harness().status, developer.contains(": Fail") ? 1 : 0);
        QCOMPARE(bench.UserEntry(title), user);
        QCOMPARE(bench.DeveloperEntry(title), developer);
    }

    // The healthy chart reader: power and calibration data pass, its serial names the log.
    void healthyInstrument()
    {
        StrelBench bench;
        // No option is set here, so the run meets the bench's own default answers.
        bench.Start({ StrelBench::Make<StrelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.DeveloperEntry("Device power"), "Device power: Successful");
        QCOMPARE(bench.UserEntry("Calibration data"), "Calibration data: Successful");
        QCOMPARE(bench.DeveloperEntry("Serial number Strel"), "Serial number Strel: 1000601");
        QCOMPARE(bench.Harness().title, "Strel 1000601");
        // The other entries as the instrument answered.
        const QString type = StrelSingleTest::GetOption("24102");
        // Type codes with their names, the same pairs as in the rows of entries_data().
        const QHash<QString, QString> names
            = { { "0", "UVCut" }, { "1", "" }, { "2", "A3+UVCut" }, { "3", "A3+" } };
        // Looking up a missing key in a const QHash gives an empty string and no error, so an
        // unknown code has to be stopped here; the failure message prints it.
        QVERIFY2(names.contains(type), qPrintable(type));
        QCOMPARE(bench.DeveloperEntry("Type"), "Type: " + names[type] + " (" + type + ")");
        QCOMPARE(bench.UserEntry("Type"), "Type: " + names[type]);
        QCOMPARE(bench.DeveloperEntry("White tile ID"),
            "White tile ID: " + StrelSingleTest::GetOption("24106"));
        QCOMPARE(bench.DeveloperEntry("Firmware version"),
            "Firmware version: " + StrelSingleTest::GetOption("24101"));
        const QString date = StrelSingleTest::GetOption("24107");
        // With four characters the two halves below neither overlap nor leave a gap; "140" would
        // turn into "40/2014".
        QCOMPARE(date.size(), 4);
        // For "1403" the right half "03" and the left half "14" give "03/2014".
        QCOMPARE(bench.DeveloperEntry("Calibration date"),
            "Calibration date: " + date.right(2) + "/20" + date.left(2));
        // These entries read the same in both logs, unlike the type with its code.
        for (const char* title : { "White tile ID", "Firmware version", "Calibration date" })
            QCOMPARE(bench.UserEntry(title), bench.DeveloperEntry(title));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("tip");
        // The explanation the developer gets: the power check reads it once the user has
        // closed the box, the calibration check with its verdict, before the box.
        QTest::addColumn<QString>("information");
        QTest::newRow("not responding") << "24104"
                                        << "Device power"
                                        << "Strel is not responding"
                                        << "Please power on your Strel."
                                        << "changed while the box showed";
        QTest::newRow("calibration data corrupt")
            << "24103"
            << "Calibration data"
            << "Strel corrupt"
            << "This instrument is corrupted.\nPlease contact Korvel Customer Service."
            << "sensor board silent";
    }

    // A box tells the user, then the run fails without a repeat question; the developer gets
    // the SDK's explanation.
    void failures()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, boxTitle);
        QFETCH(QString, tip);
        QFETCH(QString, information);
        StrelBench bench;
        // Only the answer under this row's key turns bad; the others keep their defaults.
        bench.SetOption(key, "no");
        bench.SetOption("ExtendedErrorInformation", "sensor board silent");
        bench.SetOption("LastErrorCode", "41");
        bench.Start({ StrelBench::Make<StrelTestInfo>() });
        // The run waits for the user at this box, so it must be found and clicked before
        // WaitFinished can succeed.
        QMessageBox* box = MessageBoxAnswerer::WaitForBox(30000);
        QVERIFY(box);
        QCOMPARE(box->text(), boxTitle);
        QCOMPARE(box->informativeText(), tip);
        // Changing the explanation while the box is open shows when it was read: the power row
        // expects this new text, the calibration row still expects "sensor board silent".
        bench.SetOption("ExtendedErrorInformation", "changed while the box showed");
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Ok));
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        // For the power row this is "Device power: Fail (changed while the box showed - 41)".
        QCOMPARE(bench.DeveloperEntry(title), title + ": Fail (" + information + " - 41)");
        // The user's log carries the tip from the box in place of the explanation and error code.
        QVERIFY(
            bench.Harness().UserLog().contains("  " + title + ": Fail\n\n\nTip:\n" + tip + "\n"));
        // The failed check ends the run before a serial number is logged.
        QVERIFY(!bench.Harness().UserLog().contains("Serial number Strel"));
        // No second box may follow, which is how the missing repeat question is checked.
        QVERIFY(!MessageBoxAnswerer::WaitForBox(100));
    }

    // An empty serial number fails its step without a verdict and leaves the log unnamed.
    void noSerial()
    {
        StrelBench bench;
        bench.SetOption("24105", "");
        bench.Start({ StrelBench::Make<StrelTestInfo>() });
        QVERIFY(bench.WaitFinished());
        // The run fails although its entry has no ": Fail", so this case would not fit entries(),
        // which would expect status 0.
        QCOMPARE(bench.Harness().status, 1);
        QCOMPARE(bench.DeveloperEntry("Serial number Strel"), "Serial number Strel: Unknown");
        QCOMPARE(bench.UserEntry("Serial number Strel"), "Serial number Strel: Unknown");
        QCOMPARE(bench.Harness().title, "Strel");
    }
};

// The generated main creates the application object that message boxes need. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_StrelTestInfo)
#include "tst_StrelTestInfo.moc"
