/*
 * Starts the real main window on a simulated bus with one Strel, clicks through a whole run and
 * judges it by the log file that the window saves. Run() does the user's part and returns an empty
 * string as soon as a stage does not arrive in time, so the callers' checks on the log fail with
 * it. The bus, the instrument and the folder are shared by both tests, while each test makes its
 * own window. An option set for one test must therefore be cleared before the next.
 */
#include "Core/DeviceManager.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/LogFileName.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Sdk/Strel/StrelControl.h"
#include "Support/ButtonPresser.h"
#include "Support/ProgramSettings.h"
#include "Support/WindowFinder.h"
#include "Tests/InstrumentModels.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Korvel::Utilities::Time::Timing;

// The Strel suite run end to end from the main window on the simulated bench, as a user starts
// it from the Strel's tile: Skip on the print sheet, and the chart reader's hands insert the
// chart.
class tst_StrelSuiteRun : public QObject
{
    Q_OBJECT

private:
    SimulatedBus mBus;
    QString mStrel;
    QTemporaryDir mFolder;

    // Picks the Strel's tile, runs the suite and returns the saved log.
    QString Run(MainWindow& window)
    {
        window.show();
        // A click sent to a window that is not yet on the screen could be lost.
        if (!QTest::qWaitForWindowExposed(&window))
            return QString();
        auto* manager = window.findChild<DeviceManager*>();
        auto* strip = window.findChild<DeviceListWidget*>();
        // The instrument is found some time after the window opens, and before that there is no
        // tile to click.
        if (!QTest::qWaitFor([manager] { return manager->DeviceCache().size() == 1; }, 10000))
            return QString();
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(48, 40));
        auto* start = window.findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        auto* logView = window.findChild<QTextEdit*>();
        // Choosing the tile takes effect later than the click. Start is pressed only once tile 0
        // is current and the button is enabled, since a click on a disabled button does nothing.
        if (!QTest::qWaitFor(
                [start, strip] { return start->isEnabled() && strip->currentIndex() == 0; }, 10000))
            return QString();
        // Has to exist before Start is clicked, because the print sheet appears in the middle of
        // the run while this thread is waiting for the closing line.
        QuillonTest::ButtonPresser skip(QStringLiteral("Skip"));
        QTest::mouseClick(start, Qt::LeftButton);
        // The closing line ends the run.
        if (!QTest::qWaitFor(
                [logView] { return logView->toPlainText().contains("\n*** "); }, 60000))
            return QString();
        const QString path = mFolder.filePath("strel.log");
        window.SaveLogFile(path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mFolder.isValid());
        // Keeps the program's settings in the temporary folder, so a run neither depends on the
        // user's own settings nor changes them. It comes before the first window is made.
        QuillonTest::UseProgramSettings(mFolder.path());
        mStrel
            = mBus.AddInstrument(Korvel::Utilities::USB::cUSB_Strel, "1-1", mBus.Root(), "1000601");
        Timing::SetSpeedFactor(100.0);
    }

    void cleanupTestCase() { Timing::SetSpeedFactor(1.0); }

    void passes()
    {
        MainWindow window(nullptr, nullptr);
        const QString log = Run(window);
        QVERIFY2(log.startsWith("Strel Tests\n"), qPrintable(log));
        QVERIFY2(log.contains("*** PASS ***"), qPrintable(log));
        // Each line has to appear exactly twice in the saved log, so one that is missing or
        // repeated fails the test and is named in the message.
        for (const char* line :
            { "  SDK version Strel: 5.1.3.2207\n", "  Device power: Successful\n",
                "  Calibration data: Successful\n", "  Serial number Strel: 1000601\n",
                "  Illumination: Successful\n", "  No paper in device: Successful\n",
                "  Print Strel test chart: Successful\n", "  Paper detection: Successful\n",
                "  Y-motor: Successful\n", "  X/Y scale: Successful\n" })
            QVERIFY2(log.count(QLatin1String(line)) == 2, line);
        QVERIFY(log.contains("\nHardware\n"));
        // A repeated test writes "Repeating test" and its number, so its absence shows that
        // everything passed at the first attempt.
        QVERIFY(!log.contains("Repeating"));
    }

    // What the instrument calls its serial number names the log, and the window keeps the
    // default file name in the folder.
    void oddSerialNumber()
    {
        Korvel::Sdk::Strel::Control().SetOption(mStrel, "24105", "../../1 2");
        MainWindow window(nullptr, nullptr);
        const QString log = Run(window);
        // Cleared before the first check, because a failing QVERIFY leaves the function at once
        // and the odd number would stay with the shared instrument.
        Korvel::Sdk::Strel::Control().ClearOption(mStrel, "24105");
        QVERIFY2(log.contains("*** PASS ***"), qPrintable(log));
        QVERIFY(log.contains("  Serial number Strel: ../../1 2\n"));
        QAction* save
            = QuillonTest::WindowFinder::Action(window, QStringLiteral("Save &Log As..."));
        QVERIFY(save);
        window.Log(QStringLiteral("more\n"), QString());
        save->trigger();
        QFileDialog* dialog = QuillonTest::WindowFinder::WaitForFileDialog(window);
        QVERIFY(dialog);
        // fileName() keeps only what follows the last slash. Had the slashes of the serial number
        // stayed in, the name would be cut to its tail and differ from the default name below.
        const QString name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QCOMPARE(name, LogFileName::Default("Strel ../../1 2", QDate::currentDate()));
        QVERIFY(!name.contains('/'));
        // Closes the dialog without saving, while the window that owns it still exists.
        dialog->reject();
    }
};

QTEST_MAIN(tst_StrelSuiteRun)
#include "tst_StrelSuiteRun.moc"
