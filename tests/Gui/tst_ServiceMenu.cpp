/*
 * Drives the service functions end to end through the real main window, against USB devices loaded
 * from a bench file. The bench, the settings folder and the sped-up clock are set up once and
 * shared, while each test gets a fresh window. A test first starts a function through Choose, then
 * answers the restore sheet if there is one, and then lets WaitForOutcome run the event loop until
 * a result picture appears. That picture comes for a pass and a failure alike, so the verdict is
 * read from the log text.
 */
#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Orvo/NyvelDialog.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/WindowFinder.h"
#include "Tests/InstrumentModels.h"
#include "Tests/RestoreDialog.h"
#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Korvel::Utilities::Time::Timing;

namespace {

// Limit for one run in real time, not on the sped-up clock: ten minutes of rest at factor 100 take
// about 6 seconds, well inside these 120.
constexpr int kRunTimeoutMs = 120000;
// These numbers are compared with the deviceType of the cached devices, so they must match the
// numbering used there.
constexpr int kOrvo = 1;
constexpr int kVesk = 2;
constexpr int kTravoWithOrvo = 4;

QString BenchFile(const char* xName)
{
    return QStringLiteral(QUILLON_SOURCE_DIR "/bench/") + QLatin1String(xName);
}

// Polls the object tree below xParent until a visible dialog of the type turns up, for at most the
// default time of qWaitFor. Hidden dialogs are passed over, and null means that none appeared, so
// callers must check the result.
template <class Dialog> Dialog* Shown(QWidget* xParent)
{
    Dialog* shown = nullptr;
    const bool found = QTest::qWaitFor([&] {
        for (Dialog* dialog : xParent->findChildren<Dialog*>()) {
            if (dialog->isVisible())
                shown = dialog;
        }
        return shown != nullptr;
    });
    return found ? shown : nullptr;
}

} // namespace

// The Service menu of the window on the bench with every model, used as a service technician
// would: reveal the entries, select the instrument's tile, choose the entry, answer its sheets.
class tst_ServiceMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir mSettingsFolder;
    QTemporaryDir mLogFolder;
    UsbTestbed mBench;
    // Declared last so that it is destroyed first, while the bench and the folders still exist.
    std::unique_ptr<MainWindow> mWindow;

    DeviceManager* Manager() { return mWindow->findChild<DeviceManager*>(); }
    DeviceListWidget* Strip() { return mWindow->findChild<DeviceListWidget*>(); }
    QLabel* Label(const char* xName) { return mWindow->findChild<QLabel*>(QLatin1String(xName)); }
    QString LogText() { return mWindow->findChild<QTextEdit*>()->toPlainText(); }

    QAction* Action(const QString& xText)
    {
        return QuillonTest::WindowFinder::Action(*mWindow, xText);
    }

    // Selects the tile of the device type and chooses the Service entry; false when the entry
    // is not offered for it.
    bool Choose(int xDeviceType, const QString& xEntry)
    {
        // Stays -1 until a device of the type is in the cache. If several match, the last one is
        // taken.
        int tile = -1;
        if (!QTest::qWaitFor([&] {
                const QList<DeviceManager::Device> devices = Manager()->DeviceCache();
                for (int i = 0; i < devices.size(); ++i)
                    if (devices.at(i).deviceType == xDeviceType)
                        tile = i;
                return tile >= 0;
            }))
            return false;
        // The strip is clicked by position, which relies on its tiles standing in the order of the
        // cache. Tile 2, for example, is hit 48 pixels to the right of twice the item width.
        QTest::mouseClick(
            Strip(), Qt::LeftButton, {}, QPoint(tile * Strip()->getItemWidth() + 48, 40));
        QAction* entry = Action(xEntry);
        // Checked without waiting, so the window has to update the entry while it handles the
        // click on the tile.
        if (!entry || !entry->isVisible() || !entry->isEnabled())
            return false;
        // The entry must not block until its sheet is closed, because the sheet is answered only
        // after this function has returned.
        entry->trigger();
        return true;
    }

    // Waits for the outcome picture; meanwhile presses Continue whenever a sheet offers it, and
    // the button of the Orvo at xOrvoPath whenever a sheet asks for it.
    bool WaitForOutcome(const QString& xOrvoPath = QString())
    {
        // Holds the requests already answered. The check below runs again and again while a sheet
        // stays open, and without this set each pass would press the button once more. The same
        // wording is therefore answered once per call.
        QSet<QString> requests;
        return QTest::qWaitFor(
            [&] {
                for (QPushButton* button : mWindow->findChildren<QPushButton*>()) {
                    // The window check limits the presses to the sheets, so a button with the same
                    // text elsewhere in the main window is left alone.
                    if (button->text() == QLatin1String("Continue") && button->isVisible()
                        && button->isEnabled() && qobject_cast<NyvelDialog*>(button->window()))
                        QTest::mouseClick(button, Qt::LeftButton);
                }
                for (QLabel* label : mWindow->findChildren<QLabel*>()) {
                    const QString text = label->text();
                    if (!xOrvoPath.isEmpty() && label->isVisible() && !requests.contains(text)
                        && (text.contains(QLatin1String("press the measurement button"))
                            || text.contains(QLatin1String("Press the Orvo button")))) {
                        requests.insert(text);
                        Korvel::Sdk::Orvo::Control().FireEvent(xOrvoPath, 1);
                    }
                }
                // The window is new for each test, so a picture left by an earlier run can't end
                // the wait.
                return !Label("resultPicture")->pixmap().isNull();
            },
            kRunTimeoutMs);
    }

    // The developer channel of the saved log.
    QString SavedDeveloperLog()
    {
        Action(QStringLiteral("Save &Log As..."))->trigger();
        QFileDialog* dialog = Shown<QFileDialog>(mWindow.get());
        if (!dialog)
            return QString();
        const QString path = mLogFolder.filePath(QStringLiteral("service.log"));
        dialog->selectFile(path);
        // This needs Qt's own file dialog; a native one offers no button box to find among its
        // children.
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save), Qt::LeftButton);
        QFile file(path);
        if (!QTest::qWaitFor([&] { return file.exists(); }) || !file.open(QIODevice::ReadOnly))
            return QString();
        const QString saved = QString::fromUtf8(file.readAll());
        // Cuts off what stands before the first row of 26 asterisks. Without such a row indexOf
        // gives -1 and mid returns the whole text.
        return saved.mid(saved.indexOf(QString(26, QLatin1Char('*'))));
    }

    // Types the serial number into the restore sheet, presses Restore and opens the file.
    bool AnswerRestore(const QString& xSerial, const QString& xFile)
    {
        RestoreDialog* sheet = Shown<RestoreDialog>(mWindow.get());
        if (!sheet)
            return false;
        QTest::keyClicks(sheet->findChild<QLineEdit*>(), xSerial);
        for (QPushButton* button : sheet->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Restore"))
                QTest::mouseClick(button, Qt::LeftButton);
        // Searched below the sheet and not below the window, so the file dialog has to be a child
        // of the restore sheet.
        QFileDialog* files = Shown<QFileDialog>(sheet);
        if (!files)
            return false;
        files->selectFile(xFile);
        QTest::mouseClick(
            files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open), Qt::LeftButton);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mSettingsFolder.isValid() && mLogFolder.isValid());
        // The path, the organization and the application name must be set before the first
        // QSettings object is made, or the language would land in the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
        // The tests find entries and log lines by their English text.
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
        Timing::SetSpeedFactor(100);
        QVERIFY(mBench.AddFromFile(QUILLON_SOURCE_DIR "/bench/all-models.umockdev"));
    }

    void init()
    {
        mWindow = std::make_unique<MainWindow>();
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        // Choose turns a cache index into a click position, so all seven bench devices must be
        // there before a test begins.
        QTRY_VERIFY(Manager()->DeviceCache().size() == 7);
        // The hidden clicks on the status line reveal the three entries.
        QTest::mouseClick(Label("statusLabel"), Qt::LeftButton);
        QTest::mouseClick(
            Label("statusLabel"), Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier);
    }

    void cleanup()
    {
        // Boxes still open are closed while the window exists.
        QuillonTest::MessageBoxAnswerer::CloseAll();
        mWindow.reset();
    }

    void restoreWithTheInstrumentsFile()
    {
        QVERIFY(Choose(kVesk, QStringLiteral("Emergency Restore")));
        QVERIFY(AnswerRestore(QStringLiteral("1500042"), BenchFile("Vesk-1500042.dump")));
        QVERIFY(WaitForOutcome());
        const QString log = LogText();
        // The log says Orvo although a Vesk was chosen, since both types use the same restore
        // function.
        QVERIFY2(log.contains(QStringLiteral("Restore Orvo: Successful")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Serial number Orvo: 1500042")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("*** PASS ***")), qPrintable(log));
    }

    void restoreWithAnotherInstrumentsFile()
    {
        QVERIFY(Choose(kVesk, QStringLiteral("Emergency Restore")));
        // The typed serial number is right for the Vesk, but the file belongs to 1000125, so the
        // run must end in a failure.
        QVERIFY(AnswerRestore(QStringLiteral("1500042"), BenchFile("Orvo-1000125.dump")));
        QVERIFY(WaitForOutcome());
        const QString log = LogText();
        QVERIFY2(log.contains(QStringLiteral(
                     "Restore Orvo: Fail (Serial number doesn't match with restore file)")),
            qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("*** FAIL ***")), qPrintable(log));
        QVERIFY(SavedDeveloperLog().contains(
            QStringLiteral("(Serial number doesn't match with restore file - the restore file "
                           "belongs to serial number 1000125, not to '1500042')")));
    }

    // Ten minutes of rest on the clock that runs a hundred times faster, for an Orvo plugged in
    // beside the bench (the Vesk measures no reflectance spots, so its lamp test has no steps).
    void longTermLampTest()
    {
        const std::string orvo = mBench.AddDevice(
            "1-7", "/sys/devices/pci0000:00/0000:00:14.0/usb1", 0xf1e0, 0x0001, "1000124");
        // Seven devices from the bench and the new one make eight.
        QTRY_COMPARE(Manager()->DeviceCache().size(), 8);
        const auto start = Timing::NowMicroseconds();
        QVERIFY(Choose(kOrvo, QStringLiteral("Orvo long-term lamp tests")));
        QVERIFY(WaitForOutcome());
        // Measured on the sped-up clock, where ten minutes are 600000 ms. This shows that the rest
        // was really waited out and not just logged.
        QVERIFY2(Timing::MillisecondsSince(start) >= 600000, qPrintable(LogText()));
        const QString log = LogText();
        QVERIFY2(log.contains(QStringLiteral("Wait for 10 minutes: Successful")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Reflectance long-term drift test: Successful")),
            qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("*** PASS ***")), qPrintable(log));
        // The bench outlives this test, and the next init waits for exactly seven devices.
        mBench.Remove(orvo);
    }

    // The bench's hands move the Orvo; the technician presses Continue when the sheet allows.
    void whiteTransferOnTheTravo()
    {
        QVERIFY(Choose(kTravoWithOrvo, QStringLiteral("Travo White Transfer")));
        // The instrument is two USB devices: 1-1.2 is the Orvo whose button is pressed, and 1-1.1
        // is the table whose recorded calls are checked below.
        QVERIFY(
            WaitForOutcome(QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.2")));
        const QString log = LogText();
        QVERIFY2(log.contains(QStringLiteral("Orvo Calibration: Successful")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Save new White Base in Travo: Successful")),
            qPrintable(log));
        // The table took the new white base.
        QVERIFY(Korvel::Sdk::Orvo::Control()
                    .Calls(QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.1"))
                    .contains(QStringLiteral("NYVELT_Private(1)")));
        QVERIFY2(log.contains(QStringLiteral("*** PASS ***")), qPrintable(log));
    }
};

QTEST_MAIN(tst_ServiceMenu)
#include "tst_ServiceMenu.moc"
