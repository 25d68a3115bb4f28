#include "Sdk/Orvo/NyvelSDK.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QDialog>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// A simulated Orvo held against the screen measures the colour shown at its measuring spot.
class tst_OrvoScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { mBus = std::make_unique<SimulatedBus>(); }
    void cleanup() { mBus->Clear(); }
    void cleanupTestCase() { mBus.reset(); }
    void measuresTheShownColour_data();
    void measuresTheShownColour();

private:
    std::unique_ptr<SimulatedBus> mBus;
};

void tst_OrvoScreen::measuresTheShownColour_data()
{
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QVector<double>>("xyz");
    // sRGB primaries and white at 120 cd/m2, over a faint glow of the black screen.
    QTest::newRow("white") << QColor(Qt::white) << QVector<double> { 114.4, 120.3, 130.9 };
    QTest::newRow("red") << QColor(Qt::red) << QVector<double> { 49.8, 25.8, 2.6 };
    QTest::newRow("green") << QColor(Qt::green) << QVector<double> { 43.2, 86.1, 14.6 };
    QTest::newRow("blue") << QColor(Qt::blue) << QVector<double> { 21.9, 9.0, 114.4 };
    QTest::newRow("black") << QColor(Qt::black) << QVector<double> { 0.29, 0.3, 0.33 };
}

void tst_OrvoScreen::measuresTheShownColour()
{
    QFETCH(QColor, shown);
    QFETCH(QVector<double>, xyz);
    mBus->AddInstrument(1, "1-1", mBus->Root(), "1000124");
    NYVEL_Device_** devices = nullptr;
    std::uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    QCOMPARE(count, 1u);
    NYVEL_Device_* device = devices[0];
    QCOMPARE(NYVEL_OpenDevice(device), 0u);
    QCOMPARE(NYVEL_SetOption(device, "MeasurementMode", "EmissionSpot"), 0u);
    QCOMPARE(NYVEL_SetOption(device, "ColorSpaceDescription.Type", "CIEXYZ"), 0u);
    QCOMPARE(NYVEL_Calibrate(device), 0u);

    // The measuring dialog: a patch where the instrument hangs.
    QWidget window;
    window.resize(800, 700);
    window.show();
    QDialog dialog(&window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setFixedSize(720, 560);
    QWidget patch(&dialog);
    patch.setGeometry(112, 161, 276, 276);
    patch.setAutoFillBackground(true);
    QPalette palette = patch.palette();
    palette.setColor(QPalette::Window, shown);
    patch.setPalette(palette);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Measured on a worker thread, as the tests do; the screen is read on the GUI thread.
    std::vector<float> values(3, -1.0f);
    std::atomic_bool done { false };
    std::thread worker([&] {
        if (NYVEL_TriggerMeasurement(device) == NYVEL_OK)
            NYVEL_GetTriStimulus(device, values.data(), 0);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    worker.join();
    for (int k = 0; k < 3; ++k)
        QVERIFY2(qAbs(values[k] - xyz[k]) < 0.02 * xyz[k] + 0.05,
            qPrintable(QString("%1 %2 %3").arg(values[0]).arg(values[1]).arg(values[2])));
    NYVEL_CloseDevice(device);
}

QTEST_MAIN(tst_OrvoScreen)
#include "tst_OrvoScreen.moc"
