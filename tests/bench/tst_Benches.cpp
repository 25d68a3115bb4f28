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

    // Every model once, with a serial number; each table carries its spectrophotometer.
    void everyModel()
    {
        QVERIFY(bed->AddFromFile(Bench("all-models.umockdev")));
        QStringList serials;
        for (const USBIdentifier& id : cUSBIdentifiers) {
            const auto paths = USBTopology::GetConnectedDevicePaths(id.vendorId, id.productId);
            QCOMPARE(paths.size(), std::size_t(1));
            const std::string serial = DeviceAttribute(paths[0], "serial");
            QVERIFY2(!serial.empty(), paths[0].c_str());
            serials << QString::fromStdString(serial);
        }
        serials.removeDuplicates();
        QCOMPARE(serials.size(), int(std::size(cUSBIdentifiers)));

        for (const auto& [table, spectrophotometer] : { std::pair(3, 1), std::pair(10, 8) }) {
            const USBIdentifier tableId = IdentifierOfType(table);
            const USBIdentifier spectroId = IdentifierOfType(spectrophotometer);
            const std::string tablePath
                = USBTopology::GetConnectedDevicePaths(tableId.vendorId, tableId.productId)[0];
            QCOMPARE(USBTopology::GetFirstSiblingDevicePath(
                         tablePath, spectroId.vendorId, spectroId.productId),
                USBTopology::GetConnectedDevicePaths(spectroId.vendorId, spectroId.productId)[0]);
        }
    }

    void singleOrvo()
    {
        QVERIFY(bed->AddFromFile(Bench("orvo.umockdev")));
        for (const USBIdentifier& id : cUSBIdentifiers) {
            const auto paths = USBTopology::GetConnectedDevicePaths(id.vendorId, id.productId);
            QCOMPARE(paths.size(), std::size_t(id.deviceType == 1 ? 1 : 0));
            if (id.deviceType == 1)
                QVERIFY(!DeviceAttribute(paths[0], "serial").empty());
        }
    }

    // What the device strip shows on the full bench: both tables with their spectrophotometers
    // merged, and the four other instruments.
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
        connect(
            &manager, &DeviceManager::DeviceEvent, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        manager.StartListening();
        const QList<int> expected { 2, 4, 5, 6, 7, 11 };
        const auto types = [&] {
            QList<int> types;
            for (const DeviceManager::Device& device : manager.DeviceCache())
                types << device.deviceType;
            std::sort(types.begin(), types.end());
            return types;
        };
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
