#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/LogFileName.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/ButtonPresser.h"
#include "Support/GlimoUser.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/WindowFinder.h"
#include "Tests/InstrumentModels.h"
#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using Korvel::Sdk::Bench::BenchControl;
using Korvel::Utilities::Time::Timing;

namespace {
// Names the file in the dialog and presses its Save button, as a user would.
void ConfirmFile(QFileDialog* xDialog, const QString& xPath)
{
    xDialog->selectFile(xPath);
    QPushButton* save = xDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
    QTest::mouseClick(save, Qt::LeftButton);
}

constexpr double kClockSpeed = 100;
constexpr int kRunTimeoutMs = 120000;
// A stopped run ends within this real time, also on a loaded machine.
constexpr int kStopTimeoutMs = 60000;
const QString kSeparator(26, QLatin1Char('*'));
} // namespace

// The window on the simulated bench with every model, driven as a user would: select a tile,
// press Start, follow the run, save the log; plug and unplug an instrument.
class tst_MainWindowRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mSettingsFolder;
    QTemporaryDir mLogFolder;
    UsbTestbed mBench;
    std::unique_ptr<MainWindow> mWindow;

    DeviceManager* Manager() { return mWindow->findChild<DeviceManager*>(); }
    DeviceListWidget* Strip() { return mWindow->findChild<DeviceListWidget*>(); }
    QLabel* Label(const char* xName) { return mWindow->findChild<QLabel*>(QLatin1String(xName)); }
    QProgressBar* Bar(const char* xName)
    {
        return mWindow->findChild<QProgressBar*>(QLatin1String(xName));
    }
    QString LogText() { return mWindow->findChild<QTextEdit*>()->toPlainText(); }

    QAction* Action(const QString& xText)
    {
        return QuillonTest::WindowFinder::Action(*mWindow, xText);
    }

    int TileOf(int xDeviceType)
    {
        const QList<DeviceManager::Device> devices = Manager()->DeviceCache();
        for (int i = 0; i < devices.size(); ++i) {
            if (devices.at(i).deviceType == xDeviceType)
                return i;
        }
        return -1;
    }

    void ClickTile(int xTile)
    {
        QTest::mouseClick(
            Strip(), Qt::LeftButton, {}, QPoint(xTile * Strip()->getItemWidth() + 48, 40));
    }

    // Selects the instrument's tile, presses Start and waits for the outcome picture; counts
    // the moves of the overall and the single-test bar.
    void RunFromTile(int xDeviceType, int* xOverallMoves = nullptr, int* xSingleMoves = nullptr)
    {
        QTRY_VERIFY(TileOf(xDeviceType) >= 0);
        ClickTile(TileOf(xDeviceType));
        QSignalSpy overall(Bar("overallBar"), &QProgressBar::valueChanged);
        QSignalSpy single(Bar("singleBar"), &QProgressBar::valueChanged);
        XBitmapButton* start = mWindow->findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        // The window enables Start once it has taken in the devices the manager lists.
        QTRY_VERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(Action(QStringLiteral("&Stop Test"))->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!Label("resultPicture")->pixmap().isNull(), kRunTimeoutMs);
        if (xOverallMoves)
            *xOverallMoves = overall.size();
        if (xSingleMoves)
            *xSingleMoves = single.size();
    }

    QFileDialog* WaitForFileDialog()
    {
        return QuillonTest::WindowFinder::WaitForFileDialog(*mWindow);
    }

    // The developer channel of the window's log, for a failure's message: saved to a file.
    QString DeveloperLog(MainWindow& xWindow)
    {
        const QString path = mLogFolder.filePath(QStringLiteral("failure.log"));
        xWindow.SaveLogFile(path);
        QFile file(path);
        const QString saved
            = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        const QString middle = QStringLiteral("\n\n") + kSeparator + QStringLiteral("\n\n");
        return saved.mid(saved.indexOf(middle) + middle.size());
    }

    // Destroys the window, which stops a run and waits for it. A destruction that waits longer
    // than a stopped run takes is ended by closing every box; false then, with the log.
    bool DestroyWindow(QString& xLog)
    {
        MainWindow* window = mWindow.get();
        bool overran = false;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, [&] {
            overran = true;
            xLog = DeveloperLog(*window);
            QuillonTest::MessageBoxAnswerer::CloseAll();
        });
        bound.start(kStopTimeoutMs);
        mWindow.reset();
        return !overran;
    }

private slots:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mSettingsFolder.isValid() && mLogFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
        Timing::SetSpeedFactor(kClockSpeed);

        QVERIFY(mBench.AddFromFile(QUILLON_SOURCE_DIR "/bench/all-models.umockdev"));
    }

    void init()
    {
        mWindow = std::make_unique<MainWindow>();
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        // A tile per listed instrument: the tables carry their spectrophotometers. The table
        // of a family is listed after its spectrophotometer, so seven entries come before that.
        QTRY_VERIFY(Manager()->DeviceCache().size() == 7 && TileOf(4) >= 0 && TileOf(11) >= 0);
    }

    void cleanup()
    {
        QString log;
        if (mWindow && !DestroyWindow(log))
            QFAIL(qPrintable(QStringLiteral("destroying the window hung:\n") + log));
    }

    // Quitting during a run stops it and waits for its worker, which knows the window: when
    // the window is gone, the worker has reset the SDKs.
    void quitDuringARun()
    {
        const int tile = TileOf(2);
        QVERIFY(tile >= 0);
        BenchControl& orvo = Korvel::Sdk::Orvo::Control();
        orvo.SetHands(Manager()->DeviceCache().at(tile).usbPath, false);
        ClickTile(tile);
        XBitmapButton* start = mWindow->findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        QTRY_VERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        // The button test waits for a press that the hands, switched off, never make.
        QTRY_VERIFY_WITH_TIMEOUT(LogText().contains("Button"), kRunTimeoutMs);
        orvo.ClearCalls(BenchControl::cGlobal);
        mWindow.reset();
        const QStringList calls = orvo.Calls(BenchControl::cGlobal);
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.last(), QStringLiteral("NYVEL_SetGlobalOption(Reset, All)"));
        orvo.Reset();
    }

    void stripShowsTheBench()
    {
        QTRY_COMPARE(Strip()->width(), 7 * 96);
        QVERIFY(TileOf(2) >= 0);
        QVERIFY(TileOf(1) < 0 && TileOf(3) < 0);
        QVERIFY(Action(QStringLiteral("&Start Test"))->isEnabled());

        // The Travo3 with its Orvo3 offers no service function: none would start.
        QTest::mouseClick(Label("statusLabel"), Qt::LeftButton);
        QTest::mouseClick(
            Label("statusLabel"), Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier);
        ClickTile(TileOf(11));
        QCOMPARE(Strip()->currentIndex(), TileOf(11));
        QVERIFY(!Action(QStringLiteral("Emergency Restore"))->isEnabled());
        QVERIFY(!Action(QStringLiteral("Travo White Transfer"))->isEnabled());
        QVERIFY(!Action(QStringLiteral("Orvo long-term lamp tests"))->isEnabled());
        ClickTile(TileOf(4));
        QVERIFY(Action(QStringLiteral("Travo White Transfer"))->isEnabled());
    }

    void runToTheEndAndSaveTheLog()
    {
        int overall = 0;
        int single = 0;
        RunFromTile(2, &overall, &single);
        // Each bar moves during the run and is emptied at its end.
        QVERIFY2(overall > 2 && single > 2,
            qPrintable(QStringLiteral("%1 %2").arg(overall).arg(single)));
        QVERIFY2(LogText().contains(QStringLiteral("*** PASS ***")), qPrintable(LogText()));
        QCOMPARE(Label("resultPicture")->pixmap().toImage(),
            QPixmap(ImagePath(QStringLiteral("TestPass.png"))).toImage());
        QVERIFY(!Action(QStringLiteral("&Stop Test"))->isVisible());
        QCOMPARE(Label("overallLabel")->text(), QStringLiteral("Overall test"));
        // The list is built anew after the run; the selection stays on the instrument tested.
        QTRY_VERIFY(Manager()->DeviceCache().size() == 7 && TileOf(4) >= 0 && TileOf(11) >= 0);
        // The strip takes the list in from the enumeration's queued events, after the cache.
        QTRY_COMPARE(Strip()->currentIndex(), TileOf(2));

        // Stop pressed as the run ends reaches no worker.
        for (int i = 0; i < 20; ++i)
            mWindow->StopTest();
        QCoreApplication::processEvents();
        QVERIFY(Label("statusLabel")->text() != QLatin1String("Aborting..."));

        Action(QStringLiteral("Save &Log As..."))->trigger();
        QFileDialog* dialog = WaitForFileDialog();
        QVERIFY(dialog);
        const QString name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // The title names the instrument by its serial number.
        QVERIFY2(name.contains(QStringLiteral("_1500042_"))
                && name.endsWith(
                    QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".log")),
            qPrintable(name));
        const QString path = mLogFolder.filePath(name);
        ConfirmFile(dialog, path);

        QFile file(path);
        QTRY_VERIFY(file.exists());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(file.readAll());
        const QString middle = QStringLiteral("\n\n") + kSeparator + QStringLiteral("\n\n");
        const int split = saved.indexOf(middle);
        QVERIFY(split > 0);
        QCOMPARE(saved.left(split), LogText());
        QVERIFY(saved.endsWith(QStringLiteral("\n") + kSeparator));
        const QString developer = saved.mid(split + middle.size());
        QVERIFY(developer.contains(QStringLiteral("General Information")));
        QVERIFY(developer.contains(QStringLiteral("\n*** PASS ***")));
        QVERIFY(!Action(QStringLiteral("Save &Log As..."))->isEnabled());
    }

    void doubleClickRunsTheModelsSuite_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Travo with Orvo") << 4;
        QTest::newRow("Travo3 with Orvo3") << 11;
        QTest::newRow("Dablo") << 5;
        QTest::newRow("Strel") << 6;
        QTest::newRow("Glimo") << 7;
    }

    void doubleClickRunsTheModelsSuite()
    {
        QFETCH(int, type);
        QTRY_VERIFY(TileOf(type) >= 0);
        // The Strel's suite passes its print sheet with Skip.
        QuillonTest::ButtonPresser skip(QStringLiteral("Skip"));
        // The window enables Start, which the double click triggers, once it has taken in the
        // devices the manager lists.
        QTRY_VERIFY(mWindow->findChild<XBitmapButton*>(QStringLiteral("buttonStart"))->isEnabled());
        QTest::mouseDClick(
            Strip(), Qt::LeftButton, {}, QPoint(TileOf(type) * Strip()->getItemWidth() + 48, 40));
        QVERIFY(Action(QStringLiteral("&Stop Test"))->isVisible());
        if (type == 7)
            QVERIFY(QuillonTest::GlimoUser::PlaceOnScreen());
        // The Dablo's emission test waits for the user's Continue.
        if (type == 5)
            QVERIFY2(QuillonTest::WindowFinder::ClickEmissionContinue(kRunTimeoutMs),
                qPrintable(LogText()));
        QTRY_VERIFY_WITH_TIMEOUT(!Label("resultPicture")->pixmap().isNull(), kRunTimeoutMs);
        QVERIFY2(LogText().contains(QStringLiteral("*** PASS ***")), qPrintable(LogText()));
        QVERIFY(Label("statusLabel")->text() != QLatin1String("No test for this device"));
    }

    void stopEndsTheRunWithAbort()
    {
        QTRY_VERIFY(TileOf(2) >= 0);
        // Nobody presses the button: the run waits in the button test until stopped.
        const QString vesk = Manager()->DeviceCache().at(TileOf(2)).usbPath;
        Korvel::Sdk::Orvo::Control().SetHands(vesk, false);
        ClickTile(TileOf(2));
        Action(QStringLiteral("&Start Test"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(LogText().contains(QStringLiteral("Button test")), kRunTimeoutMs);
        const QString suite = Label("statusLabel")->text();

        // Closing during a run is refused without a word.
        QVERIFY(!mWindow->close());
        QVERIFY(mWindow->isVisible());

        Action(QStringLiteral("&Stop Test"))->trigger();
        QTRY_COMPARE(Label("statusLabel")->text(), QStringLiteral("Aborting..."));
        QCOMPARE(Bar("overallBar")->maximum(), 0);
        QCOMPARE(Bar("singleBar")->maximum(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!Label("resultPicture")->pixmap().isNull(), kRunTimeoutMs);
        QVERIFY2(LogText().contains(QStringLiteral("*** ABORT ***")), qPrintable(LogText()));
        QCOMPARE(Label("resultPicture")->pixmap().toImage(),
            QPixmap(ImagePath(QStringLiteral("TestFail.png"))).toImage());
        QCOMPARE(Bar("overallBar")->maximum(), 1000);
        QCOMPARE(Label("singleLabel")->text(), QStringLiteral("Single test"));
        QCOMPARE(Label("statusLabel")->text(), suite);
        Korvel::Sdk::Orvo::Control().SetHands(vesk, true);
    }

    // Once the button test's sheet has closed, no window is active, and the repeat question
    // comes up without a parent; nobody sees it. Stop ends the run with ABORT all the same, and
    // destroying the window ends it too.
    void unparentedRepeatQuestionEndsTheRun_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("Stop") << false;
        QTest::newRow("destroying the window") << true;
    }

    void unparentedRepeatQuestionEndsTheRun()
    {
        QFETCH(bool, destroy);
        QTRY_VERIFY(TileOf(2) >= 0);
        // Nobody presses the button: the button test runs out of time and fails.
        const QString vesk = Manager()->DeviceCache().at(TileOf(2)).usbPath;
        BenchControl& orvo = Korvel::Sdk::Orvo::Control();
        orvo.SetHands(vesk, false);
        const auto hands = qScopeGuard([&] { orvo.SetHands(vesk, true); });
        ClickTile(TileOf(2));
        Action(QStringLiteral("&Start Test"))->trigger();
        QPointer<QMessageBox> question = QuillonTest::MessageBoxAnswerer::WaitForBox(kRunTimeoutMs);
        if (!question)
            QFAIL(qPrintable(DeveloperLog(*mWindow)));
        QCOMPARE(question->text(), QStringLiteral("Test failed"));
        QVERIFY2(!question->parentWidget(), "a window is active: the question has a parent");

        if (destroy) {
            orvo.ClearCalls(BenchControl::cGlobal);
            QString log;
            if (!DestroyWindow(log))
                QFAIL(qPrintable(QStringLiteral("destroying the window hung:\n") + log));
            const QStringList calls = orvo.Calls(BenchControl::cGlobal);
            QVERIFY(!calls.isEmpty());
            QCOMPARE(calls.last(), QStringLiteral("NYVEL_SetGlobalOption(Reset, All)"));
        } else {
            Action(QStringLiteral("&Stop Test"))->trigger();
            if (!QTest::qWaitFor(
                    [&] { return !Label("resultPicture")->pixmap().isNull(); }, kStopTimeoutMs))
                QFAIL(qPrintable(DeveloperLog(*mWindow)));
            QVERIFY2(LogText().contains(QStringLiteral("*** ABORT ***")), qPrintable(LogText()));
        }
        QVERIFY(!question || !question->isVisible());
    }

    void pluggingUpdatesTheStrip()
    {
        QTRY_COMPARE(Strip()->width(), 7 * 96);
        const QString path = QString::fromStdString(
            mBench.AddModel(7, "1-7", "/sys/devices/pci0000:00/0000:00:14.0/usb1"));
        QVERIFY(!path.isEmpty());
        QTRY_COMPARE(Manager()->DeviceCache().size(), 8);
        QTRY_COMPARE(Strip()->width(), 8 * 96);
        QCOMPARE(Manager()->DeviceCache().last().usbPath, path);

        mBench.Remove(path.toStdString());
        QTRY_COMPARE(Manager()->DeviceCache().size(), 7);
        QTRY_COMPARE(Strip()->width(), 7 * 96);
    }

    // Under Xvfb only: what a user sees after a run.
    void screenshotAfterRun()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run by the screenshot test under xvfb-run)");
        RunFromTile(2);
        QTest::qWait(200);
        const QString shot = QStringLiteral(QUILLON_SCREENSHOT);
        QDir().mkpath(QFileInfo(shot).path());
        QCOMPARE(QProcess::execute(QStringLiteral("import"),
                     { QStringLiteral("-window"), QStringLiteral("root"), shot }),
            0);
        const QImage image(shot);
        QVERIFY(!image.isNull());
        const QRect window = mWindow->frameGeometry();
        QSet<QRgb> colours;
        for (int y = window.top(); y < window.bottom(); y += 3) {
            for (int x = window.left(); x < window.right(); x += 3)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
        // The pass picture shows green where the outcome stands.
        QLabel* outcome = Label("resultPicture");
        const QRect area(outcome->mapToGlobal(QPoint(0, 0)), outcome->size());
        int green = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                green += c.green() > c.red() + 60 && c.green() > c.blue() + 30;
            }
        }
        QVERIFY2(green > 50, qPrintable(QString::number(green)));
    }
};

QTEST_MAIN(tst_MainWindowRun)
#include "tst_MainWindowRun.moc"
