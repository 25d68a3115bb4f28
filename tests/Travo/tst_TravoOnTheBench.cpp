/*
 * Drives the whole program once, from the main window down to a simulated USB bench, and reads the
 * result from the log the user sees. initTestCase sets up private settings, the language and the
 * bench before a window exists. The test then waits for the table to be discovered, selects it,
 * clicks Start and waits for the closing marker of the run. Since discovery and the run go on in
 * the background, it polls with time limits instead of checking at once.
 */
#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Tests/InstrumentModels.h"
#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"

#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Korvel::Utilities::Time::Timing;

// The demo bench with every model: its Travo carrying an Orvo passes the Travo suite from the
// main window, with nobody at the bench.
class tst_TravoOnTheBench : public QObject
{
    Q_OBJECT

private:
    // A member, so the folder outlives the window made in the test and is removed together with
    // the test object.
    QTemporaryDir mSettingsFolder;
    UsbTestbed mBed;

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mSettingsFolder.isValid());
        // The path applies only to QSettings objects created later, so it comes first. It keeps
        // the test out of the settings of the user who runs it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        // A QSettings made without arguments finds its file through these two names, so they must
        // be set before the language is stored.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
        // The expected log lines below are the English texts.
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
        QVERIFY(mBed.AddFromFile(QUILLON_BENCH_DIR "/all-models.umockdev"));
        Timing::SetSpeedFactor(100.0);
    }

    void passesUnattended()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* manager = window.findChild<DeviceManager*>();
        int tile = -1;
        // The lambda runs again on each poll until the table is in the cache. The index found
        // there is also used for the list widget, so both must keep the same order. On a timeout
        // the macro leaves the test, and tile is never used as -1.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<DeviceManager::Device> devices = manager->DeviceCache();
                for (int i = 0; i < devices.size(); ++i) {
                    if (devices.at(i).deviceType == 4)
                        tile = i;
                }
                return tile >= 0;
            }(),
            10000);
        window.findChild<DeviceListWidget*>()->ChangeCurrentIndex(tile);
        auto* start = window.findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        // Qt drops mouse clicks on a disabled button, so the click has to wait for this.
        QTRY_VERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);

        auto* log = window.findChild<QTextEdit*>();
        // Waits for the end of a marker whatever the verdict is, so a failed run is reported at
        // once with its log instead of after 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().contains(" ***"), 60000);
        const QString text = log->toPlainText();
        QVERIFY2(text.contains("*** PASS ***"), qPrintable(text));
        // Checks presence, not order. The line break behind "Mount Orvo on Travo" demands the bare
        // title, without a result behind it.
        for (const char* line : { "Travo Tests", "General Information", "Open Travo instrument",
                 "Connection: Successful", "Open instrument: Successful",
                 "Serial number Travo: 2000456", "Orvo connection", "Mount Orvo on Travo\n",
                 "Open Orvo: Successful", "Travo mechanic", "Position test: Successful",
                 "Electrostatic foil test: Successful", "Travo measure",
                 "Calibration test: Successful", "Spot measurement test: Successful",
                 "Scan measurement test: Successful" })
            QVERIFY2(text.contains(line), line);
        // The window shows the outcome once the run has ended.
        QTRY_VERIFY(!window.findChild<QLabel*>(QStringLiteral("resultPicture"))->pixmap().isNull());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("statusLabel"))->text(),
            QStringLiteral("Travo Tests"));
    }
};

QTEST_MAIN(tst_TravoOnTheBench)
#include "tst_TravoOnTheBench.moc"
