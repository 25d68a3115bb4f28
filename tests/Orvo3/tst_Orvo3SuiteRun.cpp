#include "Core/Logger.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Orvo3/DeviceDataFileOrvo3.h"
#include "Orvo3/Orvo3SingleTest.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Tests/InstrumentModels.h"
#include "Tests/TestThread.h"
#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"
#include "tests/Support/ProgramSettings.h"

#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QtTest>
#include <functional>
#include <memory>

using Korvel::Utilities::Time::Timing;

namespace {

// The simulated Orvo3's memory image, read as an inspection reads it.
std::vector<unsigned char> MemoryImage()
{
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    if (count == 0)
        return {};
    ORVO3_PRI_Information information {};
    information.size = sizeof information;
    if (ORVO3_Private(devices[0], ORVO3_PrivateInformation, &information) != ORVO3_Success)
        return {};
    std::vector<unsigned char> image(information.memorySize);
    uint32_t read = 0;
    ORVO3_PRI_MemoryRead request { sizeof(ORVO3_PRI_MemoryRead), information.memorySize,
        image.data(), &read };
    if (ORVO3_Private(devices[0], ORVO3_PrivateMemoryRead, &request) != ORVO3_Success)
        return {};
    return image;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Orvo3 suite, every test in its order, run end to end on the simulated benches of one
// Orvo3, with the simulated hands pressing the button and sliding the Orvo3 along the ruler,
// and the Orvo3 measuring the patches the emission sheet shows: from the worker as a start slot
// runs it, on an Orvo3 with all its heads and on one with its standard head only, and from the
// main window's Orvo3 tile as a user starts it.
class tst_Orvo3SuiteRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mFolder;

    // What a saved log of a passed run holds: the button pressed on each head there is, the
    // heads' reflectance tests, the serial number, and one device-data block of the memory.
    void CheckSavedLog(const QByteArray& log, const QString& serial, bool allHeads)
    {
        const QString text = QString::fromUtf8(log);
        QVERIFY2(text.contains("*** PASS ***"), qPrintable(text));
        // Both channels: generic twice, the standard head, and the M3 and ambient heads.
        QCOMPARE(text.count("  Button: Successful\n"), 2 * (allHeads ? 5 : 3));
        QCOMPARE(text.count("  Reflectance drift test: Successful"), 2 * (allHeads ? 2 : 1));
        QCOMPARE(text.count("  Reflectance Scan calibration: Successful"), 2 * (allHeads ? 2 : 1));
        QCOMPARE(text.count("  Illumination test: Successful"), 2 * (allHeads ? 2 : 1));
        QVERIFY(text.contains("  Serial number Orvo 3: " + serial + "\n"));
        // The measuring tests in their order, each judging the simulated instrument: its ambient
        // head, its LEDs twice, its sensors, the emission sheet's patches, its noise and a
        // slide along the ruler.
        QStringList order = { "  LED: Successful\n", "  Sensors: Successful\n",
            "  Emission: Successful\n", "  Noise result: Successful", "  LED: Successful\n",
            "  Scan with positioning sensors: Successful" };
        if (allHeads)
            order
                = QStringList { "  Ambient calibration: Successful", "  Ambient test: Successful" }
                + order;
        int at = 0;
        for (const QString& line : order) {
            at = text.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line));
            ++at;
        }
        QCOMPARE(text.count("  LED: Successful\n"), 4);
        QCOMPARE(text.count("  Emission: Successful\n"), 2);
        QCOMPARE(text.count("  Ambient test: Successful"), allHeads ? 2 : 0);
        const auto blocks = DeviceDataFileOrvo3::GetData(log);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().serial, serial.toUInt());
        const std::vector<unsigned char> image = MemoryImage();
        QVERIFY(!image.empty());
        QVERIFY(blocks.first().eeprom == image);
    }

    void RunFromTheWorker(const char* bench, const QString& serial, bool allHeads)
    {
        UsbTestbed bed;
        QVERIFY(bed.AddFromFile(std::string(QUILLON_BENCH_DIR "/") + bench));
        QWidget window;
        window.show();
        Logger logger;
        int status = -1;
        QThread thread;
        std::unique_ptr<TestThread, std::function<void(TestThread*)>> worker(
            new TestThread(&window), [&thread](TestThread* worker) {
                delete worker;
                thread.quit();
                thread.wait();
            });
        connect(worker.get(), &TestThread::log, &logger, &Logger::Log);
        connect(worker.get(), &TestThread::logTitle, &logger, &Logger::SetTitle);
        // Queued to this thread like the title, so it comes after it.
        connect(worker.get(), &TestThread::finished, &logger,
            [&status](Quillon::TestExitStatus xStatus, QString) { status = xStatus; });
        worker->moveToThread(&thread);
        thread.start();
        TestThread* runner = worker.get();
        QMetaObject::invokeMethod(
            runner, [runner] { runner->StartTestOrvo3(QString()); }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(status >= 0, 120000);
        QCOMPARE(status, int(Quillon::TestPass));
        QCOMPARE(logger.GetUserTitle(), "Orvo 3 " + serial);
        const QString path = mFolder.filePath("worker.log");
        QFile file(path);
        QVERIFY(logger.Save(file));
        file.close();
        CheckSavedLog(FileBytes(path), serial, allHeads);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mFolder.isValid());
        QuillonTest::UseProgramSettings(mFolder.path());
        Timing::SetSpeedFactor(100.0);
    }

    void cleanupTestCase() { Timing::SetSpeedFactor(1.0); }

    void fromTheWorker() { RunFromTheWorker("orvo3.umockdev", "3100217", true); }

    // The M3 and ambient light heads' tests have no steps.
    void fromTheWorkerStandardHeadOnly()
    {
        RunFromTheWorker("orvo3-standard-head.umockdev", "3900042", false);
    }

    void fromTheMainWindow()
    {
        UsbTestbed bed;
        QVERIFY(bed.AddFromFile(QUILLON_BENCH_DIR "/orvo3.umockdev"));
        MainWindow window(nullptr, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* start = window.findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        auto* logView = window.findChild<QTextEdit*>();
        auto* strip = window.findChild<DeviceListWidget*>();
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(48, 40)); // the Orvo3's tile
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY(!start->isEnabled());
        // The closing line ends the run.
        QTRY_VERIFY_WITH_TIMEOUT(logView->toPlainText().contains("\n*** "), 120000);
        const QString path = mFolder.filePath("window.log");
        window.SaveLogFile(path);
        const QByteArray log = FileBytes(path);
        QVERIFY(log.startsWith("Orvo 3 Tests\n"));
        CheckSavedLog(log, "3100217", true);
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
    }
};

QTEST_MAIN(tst_Orvo3SuiteRun)
#include "tst_Orvo3SuiteRun.moc"
