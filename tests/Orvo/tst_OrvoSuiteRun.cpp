/*
 * Runs the whole Orvo suite on a simulated bus with a sped-up clock, once through the worker on
 * its own thread and once through the main window. Both ways end in a log saved to a temporary
 * folder and read back from disk. CheckSavedLog then judges the text of that log and compares the
 * device data embedded in it with the memory read directly through the SDK. The set-up registers
 * the models, redirects the settings and plugs in the instrument before either run.
 */
#include "Core/Logger.h"
#include "Core/ResourcePaths.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Orvo/DeviceDataFileOrvo.h"
#include "Orvo/NyvelSingleTest.h"
#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Tests/InstrumentModels.h"
#include "Tests/TestThread.h"
#include "Utilities/System/Timing.h"
#include "tests/Sdk/SimulatedBus.h"
#include "tests/Support/ProgramSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QtTest>
#include <functional>
#include <memory>

using Korvel::Utilities::Time::Timing;

namespace {

// The simulated instrument's memory image, read as an inspection reads it.
std::vector<unsigned char> MemoryImage(const QString& path)
{
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Devices are told apart by their path; if none matches, the result is empty.
        if (NyvelSingleTest::GetOption("DevicePath", devices[i]) != path)
            continue;
        NYVEL_PRI_Information information {};
        // The structure is zeroed and its size filled in before the call, as for the read request
        // below.
        information.size = sizeof information;
        if (NYVEL_Private(devices[i], NYVEL_PRI_INFORMATION, &information) != NYVEL_OK)
            return {};
        // The buffer takes its length from the information call, so that call has to succeed
        // first. The request then points into this buffer and at the local counter, which both
        // outlive the call.
        std::vector<unsigned char> image(information.memorySize);
        std::uint32_t read = 0;
        NYVEL_PRI_MemoryRead request { sizeof(NYVEL_PRI_MemoryRead), information.memorySize,
            image.data(), &read };
        if (NYVEL_Private(devices[i], NYVEL_PRI_MEMORY_READ, &request) != NYVEL_OK)
            return {};
        return image;
    }
    return {};
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Orvo suite run end to end on the simulated bench, with the simulated hands pressing the
// button: from the worker as a start slot runs it, and from the main window as a user starts it.
class tst_OrvoSuiteRun : public QObject
{
    Q_OBJECT

private:
    SimulatedBus mBus;
    QString mOrvo;
    QTemporaryDir mFolder;

    // What a saved log of a passed run on the bench's Orvo holds.
    void CheckSavedLog(const QByteArray& log)
    {
        const QString text = QString::fromUtf8(log);
        QVERIFY2(text.contains("*** PASS ***"), qPrintable(text));
        QCOMPARE(text.count("  Button: Successful\n"), 4); // two tests, both channels
        QVERIFY(text.contains("  Serial number Orvo: 1000124\n"));
        // The measuring tests judged the simulated instrument, the screen and the ruler scan.
        for (const char* line : { "  Emission: Successful\n", "  Noise result: Successful",
                 "  Lamp test: Successful", "  Reflectance drift test: Successful",
                 "  Dual Reflectance Scan calibration: Successful",
                 "  Scan with positioning sensors: Successful" })
            QVERIFY2(text.count(QLatin1String(line)) == 2, line);
        // The device data is taken from the raw bytes of the log and not from the decoded text.
        const auto blocks = DeviceDataFileOrvo::GetData(log);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().serial, 1000124u);
        const std::vector<unsigned char> image = MemoryImage(mOrvo);
        // A failed read gives an empty image, which would equal an empty block; this check rules
        // that out.
        QVERIFY(!image.empty());
        QVERIFY(blocks.first().eeprom == image);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mFolder.isValid());
        // The folder has just been checked because the settings are placed in it; it is removed
        // together with the test object.
        QuillonTest::UseProgramSettings(mFolder.path());
        mOrvo = mBus.AddInstrument(1, "1-1", mBus.Root(), "1000124");
        // Waits on this clock shrink by the factor: a rest of 600 seconds takes about 6. The
        // timeouts of the QTRY macros still run in real time.
        Timing::SetSpeedFactor(100.0);
    }

    // The factor is set on the class and not on an object, so it is put back at the end.
    void cleanupTestCase() { Timing::SetSpeedFactor(1.0); }

    void fromTheWorker()
    {
        QWidget window;
        window.show();
        Logger logger;
        // -1 stands for "not finished yet"; the statuses of a finished run are 0 or more.
        int status = -1;
        QThread thread;
        // The deleter deletes the worker, then stops and joins the thread, also when a check
        // returns early. As the worker is declared after the thread and the logger, it goes before
        // both, and the QThread isn't destroyed while still running.
        std::unique_ptr<TestThread, std::function<void(TestThread*)>> worker(
            new TestThread(&window), [&thread](TestThread* worker) {
                delete worker;
                thread.quit();
                thread.wait();
            });
        // The logger stays on this thread while the worker moves to the other, so the entries
        // arrive as queued events here.
        connect(worker.get(), &TestThread::log, &logger, &Logger::Log);
        connect(worker.get(), &TestThread::logTitle, &logger, &Logger::SetTitle);
        // Queued to this thread like the title, so it comes after it.
        connect(worker.get(), &TestThread::finished, &logger,
            [&status](Quillon::TestExitStatus xStatus, QString) { status = xStatus; });
        worker->moveToThread(&thread);
        thread.start();
        TestThread* runner = worker.get();
        // Queued, so the suite runs on the worker's thread; a direct call would run it on this
        // one. The call waits in the queue until that thread's event loop is up.
        QMetaObject::invokeMethod(
            runner, [runner] { runner->StartTestOrvo(QString()); }, Qt::QueuedConnection);
        // The macro processes events while it waits, which is what delivers the queued log entries
        // and the status.
        QTRY_VERIFY_WITH_TIMEOUT(status >= 0, 60000);
        QCOMPARE(status, int(Quillon::TestPass));
        QCOMPARE(logger.GetUserTitle(), "Orvo 1000124");
        const QString path = mFolder.filePath("worker.log");
        QFile file(path);
        QVERIFY(logger.Save(file));
        // Closing writes out what is still buffered, before the file is read back through a second
        // QFile.
        file.close();
        CheckSavedLog(FileBytes(path));
    }

    void fromTheMainWindow()
    {
        MainWindow window(nullptr, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* start = window.findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        auto* logView = window.findChild<QTextEdit*>();
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
        QTest::mouseClick(start, Qt::LeftButton);
        // The button turning grey shows that the run has begun. The wait after it accepts any
        // verdict, and CheckSavedLog then insists on a pass.
        QTRY_VERIFY(!start->isEnabled());
        // The closing line ends the run.
        QTRY_VERIFY_WITH_TIMEOUT(logView->toPlainText().contains("\n*** "), 60000);
        const QString path = mFolder.filePath("window.log");
        window.SaveLogFile(path);
        const QByteArray log = FileBytes(path);
        QVERIFY(log.startsWith("Orvo Tests\n"));
        CheckSavedLog(log);
        // The run has let go of the window once the button is enabled again; the window is
        // destroyed right after.
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
    }
};

QTEST_MAIN(tst_OrvoSuiteRun)
#include "tst_OrvoSuiteRun.moc"
