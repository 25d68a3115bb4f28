/*
 * Runs the Glimo suite through the real main window on a simulated bus and checks the picture and
 * the saved log at the end. initTestCase points the settings to a temporary folder and speeds up
 * the timing before a window is built. fromTheTile then puts one instrument on the bus, waits
 * until the device manager has found it, starts the suite, answers its questions and waits for the
 * result picture before it saves the log. The bus, the folder and the speed factor are shared by
 * the rows.
 */
#include "Core/DeviceManager.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Support/GlimoUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Tests/InstrumentModels.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Korvel::Utilities::Time::Timing;
using QuillonTest::MessageBoxAnswerer;

namespace {

// Milliseconds. It bounds the waits that span parts of the suite; the waits for the window's own
// state use 10000.
constexpr int cTimeout = 60000;

} // namespace

// The Glimo suite run end to end from the main window, as a user starts it from the Glimo's
// tile and answers its questions.
class tst_Glimo2SuiteRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mFolder.isValid());
        // The path counts only for QSettings objects made afterwards, so it is set before the
        // first one. The two names below then select the settings file inside the folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
        // Boxes and log lines are compared in English, so the language must not depend on the
        // machine.
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
        Timing::SetSpeedFactor(100.0);
    }
    void cleanupTestCase() { Timing::SetSpeedFactor(1.0); }
    void cleanup() { MessageBoxAnswerer::CloseAll(); }

    void fromTheTile_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("calibration");
        // An empty calibration means that no calibration line may be logged.
        QTest::newRow("version 2, LCD") << "7000031"
                                        << "LCD" << QString();
        QTest::newRow("version 2, CRT") << "7000031"
                                        << "CRT"
                                        << "Calibrate on white";
        QTest::newRow("version 1, LCD") << "7000035"
                                        << "LCD"
                                        << "Calibrate on plan surface";
    }

    void fromTheTile()
    {
        QFETCH(QString, serial);
        QFETCH(QString, screen);
        QFETCH(QString, calibration);
        // The bus outlives the rows. With the previous instrument still on it, the cache would
        // hold two devices and the wait for exactly one would time out.
        mBus.Clear();
        mBus.AddInstrument(Korvel::Utilities::USB::cUSB_Glimo2, "1-6", mBus.Root(), serial);
        MainWindow window(nullptr, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* manager = window.findChild<DeviceManager*>();
        QTRY_VERIFY_WITH_TIMEOUT(manager->DeviceCache().size() == 1, 10000);
        auto* start = window.findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
        // A click that a loaded machine lost is clicked again, as a user would.
        QVERIFY(QTest::qWaitFor(
            [start] {
                // The button goes disabled when the run begins, which is the sign that the click
                // arrived. Clicking only while it is enabled keeps a retry from hitting a suite
                // that already runs.
                if (start->isEnabled())
                    QTest::mouseClick(start, Qt::LeftButton);
                return !start->isEnabled();
            },
            10000));

        // A version 1 shows the surface box before the sheet.
        auto* logView = window.findChild<QTextEdit*>();
        QVERIFY2(QuillonTest::GlimoUser::PlaceOnScreen(
                     screen, calibration == "Calibrate on plan surface", cTimeout),
            qPrintable(logView->toPlainText()));
        auto* result = window.findChild<QLabel*>(QStringLiteral("resultPicture"));
        // The result picture stays null until there is a result, so it marks the point from which
        // the log can be saved.
        QTRY_VERIFY_WITH_TIMEOUT(!result->pixmap().isNull(), cTimeout);

        // Serial and screen together make the name distinct for each row, for example
        // 7000031LCD.log and 7000031CRT.log.
        const QString path = mFolder.filePath(serial + screen + ".log");
        window.SaveLogFile(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        QVERIFY2(log.startsWith("Glimo Tests\n"), qPrintable(log));
        QVERIFY2(log.contains("*** PASS ***"), qPrintable(log));
        // Each line in both channels.
        for (const QString& line :
            QStringList { "  Connection: Successful", "  Serial number: " + serial,
                "  Screen type: " + screen, "  Emission: Successful" })
            QVERIFY2(log.count(line) == 2, qPrintable(line));
        // A calibration is logged once in each of the two channels, hence 2; without one the count
        // has to be 0.
        QCOMPARE(log.count("  Calibrate on"), calibration.isEmpty() ? 0 : 2);
        if (!calibration.isEmpty())
            QCOMPARE(log.count("  " + calibration + ": Successful"), 2);
        // The window is destroyed at the end of this function, so the run has to be over first.
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
    }

private:
    QTemporaryDir mFolder;
    SimulatedBus mBus;
};

QTEST_MAIN(tst_Glimo2SuiteRun)
#include "tst_Glimo2SuiteRun.moc"
