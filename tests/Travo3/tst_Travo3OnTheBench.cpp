/*
 * Runs the whole Travo3 suite through the real main window on simulated USB devices, as a user
 * would: choose the tile, press start, confirm the sheet if there is one, read the log. Both slots
 * set up devices in the shared testbed, open a window and leave the clicking to Run, which returns
 * the finished log or an empty string if a step takes too long. The log is then searched for the
 * lines in cLines. initTestCase has to come first because it registers the models and fixes the
 * settings and language the window uses.
 */
#include "Core/DeviceManager.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Orvo3/Orvo3Dialog.h"
#include "Support/VisibleSheet.h"
#include "Tests/InstrumentModels.h"
#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Korvel::Utilities::Time::Timing;
using namespace Korvel::Utilities::USB;

namespace {

// Returns null as long as there is no visible sheet or its Continue button cannot be pressed yet,
// so it serves both as the condition to wait for and as the way to get the button.
QPushButton* EnabledContinue(QWidget& window)
{
    auto* sheet = QuillonTest::VisibleSheet<Orvo3Dialog>(window);
    if (!sheet)
        return nullptr;
    for (auto* button : sheet->findChildren<QPushButton*>())
        if (button->text() == "Continue" && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

// Both runs must contain these texts. They are looked up one by one, so their order in the log is
// not checked; the last one makes sure that the run passed.
const char* const cLines[] = { "Travo 3 Tests", "General Information", "Open Travo 3 instrument",
    "Connection: Successful", "Open instrument: Successful", "Travo 3 information",
    "Serial number Travo3: ", "Orvo 3 connection", "Open Orvo 3: Successful", "Travo 3 mechanics",
    "Position test: Successful", "Electrostatic foil test: Successful", "Travo 3 measure",
    "Calibration test: Successful", "Spot measurement test: Successful",
    "Scan measurement test: Successful", "*** PASS ***" };

} // namespace

// The Travo3 suite from the main window's Travo3 tile: on the demo bench, whose Travo3 carries
// its Orvo3, with nobody at the bench; and on a table without one, where the hands mount the
// standalone Orvo3 once the sheet asks and the user confirms.
class tst_Travo3OnTheBench : public QObject
{
    Q_OBJECT

private:
    // Keeps the settings of this test in a folder that is removed afterwards, away from the user's
    // own.
    QTemporaryDir mSettingsFolder;
    UsbTestbed mBed;

    // Starts the tile of the device type and waits for the run's end line.
    static QString Run(MainWindow& window, int deviceType, bool confirmMount)
    {
        auto* manager = window.findChild<DeviceManager*>();
        int tile = -1;
        if (!QTest::qWaitFor(
                [&] {
                    // The list is read anew at each poll because devices appear in it only after
                    // the window has found them. If several tiles have the type, the last one is
                    // taken.
                    const QList<DeviceManager::Device> devices = manager->DeviceCache();
                    for (int i = 0; i < devices.size(); ++i) {
                        if (devices.at(i).deviceType == deviceType)
                            tile = i;
                    }
                    return tile >= 0;
                },
                10000))
            return QString();
        window.findChild<DeviceListWidget*>()->ChangeCurrentIndex(tile);
        auto* start = window.findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        // The button is not enabled at once after the tile is chosen, and a click on a disabled
        // button would do nothing.
        if (!QTest::qWaitFor([start] { return start->isEnabled(); }, 10000))
            return QString();
        QTest::mouseClick(start, Qt::LeftButton);
        if (confirmMount) {
            // The sheet offers Continue only once the hands have mounted the Orvo3, hence the
            // longer wait.
            if (!QTest::qWaitFor([&window] { return EnabledContinue(window); }, 30000))
                return QString();
            QTest::mouseClick(EnabledContinue(window), Qt::LeftButton);
        }
        auto* log = window.findChild<QTextEdit*>();
        // A space before the three stars occurs at the end of the verdict line, as in "*** PASS
        // ***", so the wait does not depend on the word between them and a failed run ends it as
        // well.
        const bool ended
            = QTest::qWaitFor([log] { return log->toPlainText().contains(" ***"); }, 60000);
        // After a timeout the caller gets an empty string, and its first search for a line fails.
        return ended ? log->toPlainText() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mSettingsFolder.isValid());
        // The path and the two names decide where QSettings stores its values, so they are set
        // before the first QSettings object writes the language.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
        // The expected texts are English, whatever the language of the system.
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
        Timing::SetSpeedFactor(100.0);
    }

    void tableWithoutOrvo3()
    {
        // The table hangs on the inner hub as 7-1.1, while the Orvo3 is plugged into the outer hub
        // as 7-2. It is therefore beside the table and not on it, which is what makes the sheet
        // ask for it.
        const std::string root = mBed.AddHub("usb7", std::string());
        const std::string hub = mBed.AddHub("7-1", root);
        const auto table = IdentifierOfType(cUSB_Travo3);
        const auto orvo3 = IdentifierOfType(cUSB_Orvo3);
        const std::string tablePath
            = mBed.AddDevice("7-1.1", hub, table.vendorId, table.productId, "4000555");
        const std::string orvo3Path
            = mBed.AddDevice("7-2", root, orvo3.vendorId, orvo3.productId, "3000556");
        {
            // The inner block destroys the window before the devices are taken away below.
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QString text = Run(window, cUSB_Travo3, true);
            for (const char* line : cLines)
                QVERIFY2(text.contains(line), qPrintable(text));
            QVERIFY(text.contains("Serial number Travo3: 4000555"));
            QTRY_COMPARE(window.findChild<QLabel*>(QStringLiteral("statusLabel"))->text(),
                QStringLiteral("Travo 3 Tests"));
        }
        // Devices go before the hubs they hang on, and the testbed is left without them for the
        // next slot.
        mBed.Remove(orvo3Path);
        mBed.Remove(tablePath);
        mBed.Remove(hub);
        mBed.Remove(root);
    }

    void carryingItsOrvo3()
    {
        QVERIFY(mBed.AddFromFile(QUILLON_BENCH_DIR "/all-models.umockdev"));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A table that carries its Orvo3 has a device type of its own, and with nothing to mount
        // there is no sheet to confirm.
        const QString text = Run(window, cUSB_Travo3WithOrvo3, false);
        for (const char* line : cLines)
            QVERIFY2(text.contains(line), qPrintable(text));
        // The mount test still runs and leaves its heading in the log, but it must not have
        // created a sheet, not even a hidden one, since findChild would find that too.
        QVERIFY(text.contains("Mount Orvo 3 on Travo 3\n"));
        QVERIFY(!window.findChild<Orvo3Dialog*>());
        QTRY_VERIFY(!window.findChild<QLabel*>(QStringLiteral("resultPicture"))->pixmap().isNull());
    }
};

QTEST_MAIN(tst_Travo3OnTheBench)
#include "tst_Travo3OnTheBench.moc"
