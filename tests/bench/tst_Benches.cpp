/*
 * Loads recorded device trees into a fresh testbed for each test and checks that the program finds
 * the intended instruments on them. Two tests ask the USB lookups directly, going through every
 * known identifier so that a stray or missing device shows up as a wrong count. The last one runs
 * the device manager on the full tree and waits for its list to settle.
 */
#include "Core/DeviceManager.h"
#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/Linux/UdevDevices.h"
#include "Utilities/USB/USBIdentifiers.h"
#include "Utilities/USB/USBTopology.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace Korvel::Utilities::USB;

namespace {

std::string Bench(const char* name)
{
    return std::string(QUILLON_BENCH_DIR "/") + name;
}

} // namespace

// The device trees that the demo starts the program on.
class tst_Benches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { bed = std::make_unique<UsbTestbed>(); }
    void cleanup() { bed.reset(); }

    // Every model once, the Orvo3 also on its own, each with a serial number of its own; each
    // table carries its spectrophotometer.
    void everyModel()
    {
        QVERIFY(bed->AddFromFile(Bench("all-models.umockdev")));
        QStringList serials;
        int instruments = 0;
        for (const USBIdentifier& id : cUSBIdentifiers) {
            const auto paths = USBTopology::GetConnectedDevicePaths(id.vendorId, id.productId);
            // Type 8 is there twice, once on its table and once on its own. A wrong count ends the
            // test here, before a list is indexed.
            QCOMPARE(paths.size(), std::size_t(id.deviceType == 8 ? 2 : 1));
            for (const std::string& path : paths) {
                const std::string serial = DeviceAttribute(path, "serial");
                QVERIFY2(!serial.empty(), path.c_str());
                serials << QString::fromStdString(serial);
                ++instruments;
            }
        }
        serials.removeDuplicates();
        QCOMPARE(serials.size(), instruments);

        for (const auto& [table, spectrophotometer] : { std::pair(3, 1), std::pair(10, 8) }) {
            const USBIdentifier tableId = IdentifierOfType(table);
            const USBIdentifier spectroId = IdentifierOfType(spectrophotometer);
            const std::string tablePath
                = USBTopology::GetConnectedDevicePaths(tableId.vendorId, tableId.productId)[0];
            // Type 8 has two paths, and the table's sibling is compared with the first of them.
            // The check therefore also needs the Orvo3 on the table to be listed before the one on
            // its own.
            QCOMPARE(USBTopology::GetFirstSiblingDevicePath(
                         tablePath, spectroId.vendorId, spectroId.productId),
                USBTopology::GetConnectedDevicePaths(spectroId.vendorId, spectroId.productId)[0]);
        }
    }

    void singleInstrument_data()
    {
        QTest::addColumn<QString>("bench");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("serial");
        QTest::newRow("Orvo") << "orvo.umockdev" << 1 << "1000124";
        QTest::newRow("Orvo3") << "orvo3.umockdev" << 8 << "3100217";
        // Its serial number gives it the standard head only.
        QTest::newRow("Orvo3 standard head") << "orvo3-standard-head.umockdev" << 8 << "3900042";
    }

    void singleInstrument()
    {
        QFETCH(QString, bench);
        QFETCH(int, type);
        QFETCH(QString, serial);
        QVERIFY(bed->AddFromFile(Bench(bench.toUtf8().constData())));
        for (const USBIdentifier& id : cUSBIdentifiers) {
            const auto paths = USBTopology::GetConnectedDevicePaths(id.vendorId, id.productId);
            QCOMPARE(paths.size(), std::size_t(id.deviceType == type ? 1 : 0));
            if (id.deviceType == type)
                QCOMPARE(QString::fromStdString(DeviceAttribute(paths[0], "serial")), serial);
        }
    }

    // What the device strip shows on the full bench: both tables with their spectrophotometers
    // merged, and the five other instruments.
    void deviceListOfFullBench()
    {
        UsbTestbed::RegisterInstrumentModels();
        QVERIFY(bed->AddFromFile(Bench("all-models.umockdev")));
        DeviceManager manager;
        // DeviceEvent comes from the enumeration's thread: wait for it queued, with a time-out.
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Connected before StartListening, so that no early event is missed. A queued quit stays
        // in this thread's event queue until exec runs; a direct call arriving between the
        // comparison and exec would be lost, and the loop would wait for the time-out.
        connect(
            &manager, &DeviceManager::DeviceEvent, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        manager.StartListening();
        // Types 1, 3 and 10 are absent because each table and its spectrophotometer appear as one
        // merged entry. The single 8 is the Orvo3 that stands on its own.
        const QList<int> expected { 2, 4, 5, 6, 7, 8, 11 };
        const auto types = [&] {
            QList<int> types;
            for (const DeviceManager::Device& device : manager.DeviceCache())
                types << device.deviceType;
            std::sort(types.begin(), types.end());
            return types;
        };
        // Each event ends one pass and the list is read again. The time-out starts anew with every
        // pass, so it limits the wait for the next event, not the whole wait. An inactive timer
        // means that it fired, and the comparison below then shows the list as it stands.
        while (types() != expected) {
            timeout.start(int(Korvel::Utilities::Time::Timing::RealMilliseconds(5000)));
            loop.exec();
            if (!timeout.isActive())
                break;
        }
        QCOMPARE(types(), expected);
    }

private:
    std::unique_ptr<UsbTestbed> bed;
};

QTEST_GUILESS_MAIN(tst_Benches)
#include "tst_Benches.moc"
