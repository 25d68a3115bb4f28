/*
 * Checks the USB lookups, and the attribute and hub helpers, against a device tree that the
 * testbed builds. Qt Test runs init before each test function and each data row, so a test may
 * add, alter or unplug devices without touching the next one. The paths that the testbed hands
 * back while the tree is built are the expected values, and a lookup has to return exactly these
 * strings. A miss shows as an empty result, an exception or -1, and the tests pin down which one
 * belongs to which case.
 */
#include "UsbTestbed.h"
#include "Utilities/System/KorvelException.h"
#include "Utilities/USB/Linux/UdevDevices.h"
#include "Utilities/USB/USBIdentifiers.h"
#include "Utilities/USB/USBTopology.h"

#include <QTest>
#include <algorithm>
#include <memory>

using namespace Korvel::Utilities::USB;
using Korvel::Utilities::KorvelException;
using Paths = std::vector<std::string>;

namespace {

// The type numbers match those that init passes to AddModel, so a device added as model 1 is found
// by the ids of cOrvo.
const USBIdentifier cOrvo = IdentifierOfType(1);
const USBIdentifier cTravo = IdentifierOfType(3);
const USBIdentifier cDablo = IdentifierOfType(5);

} // namespace

// A root hub with a Travo's hub (Travo, Orvo and, one hub further down, another Orvo) and an
// Orvo and a Dablo of their own.
class tst_USBTopology : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A device needs its parent's path, so a hub is added before whatever hangs on it. The names
    // spell out the ports: 1-1.3.1 is port 1 of the hub on port 3 of the hub 1-1.
    void init()
    {
        bed = std::make_unique<UsbTestbed>();
        root = bed->AddHub("usb1", "");
        tableHub = bed->AddHub("1-1", root);
        travo = bed->AddModel(3, "1-1.1", tableHub);
        orvoOnTable = bed->AddModel(1, "1-1.2", tableHub);
        deeperHub = bed->AddHub("1-1.3", tableHub);
        deeperOrvo = bed->AddModel(1, "1-1.3.1", deeperHub);
        orvo = bed->AddModel(1, "1-2", root);
        dablo = bed->AddModel(5, "1-3", root);
    }

    // Drops the testbed before the next init, where the new one is constructed before the
    // assignment would destroy an old one. Without this reset two testbeds would exist at once.
    void cleanup() { bed.reset(); }

    void connectedDevicePaths()
    {
        const Paths orvos = USBTopology::GetConnectedDevicePaths(cOrvo.vendorId, cOrvo.productId);
        // The size and the three counts together prove the set: three entries, each expected path
        // exactly once, in whatever order.
        QCOMPARE(orvos.size(), std::size_t(3));
        for (const std::string& path : { orvoOnTable, deeperOrvo, orvo })
            QVERIFY(std::count(orvos.begin(), orvos.end(), path) == 1);
        QCOMPARE(USBTopology::GetConnectedDevicePaths(cOrvo.vendorId, cOrvo.productId), orvos);
        QCOMPARE(USBTopology::GetConnectedDevicePaths(cDablo.vendorId, cDablo.productId),
            Paths({ dablo }));
        // A known vendor with an unused product finds nothing, so one matching id is not enough;
        // zero ids are no wildcard.
        QVERIFY(USBTopology::GetConnectedDevicePaths(cOrvo.vendorId, 0x0099).empty());
        QVERIFY(USBTopology::GetConnectedDevicePaths(0, 0).empty());
    }

    // One reading for several types answers for each type what the reading of that type alone
    // does, and nothing for a type with no device or one not asked for.
    void connectedDevicePathsOfSeveralTypes()
    {
        const std::pair<int, int> orvoIds { cOrvo.vendorId, cOrvo.productId };
        const std::pair<int, int> dabloIds { cDablo.vendorId, cDablo.productId };
        const std::pair<int, int> absent { cOrvo.vendorId, 0x0099 };
        const auto paths = USBTopology::GetConnectedDevicePaths({ dabloIds, absent, orvoIds });
        // Three types were asked for and two come back: the absent one gets no entry at all,
        // rather than an entry with an empty list.
        QCOMPARE(paths.size(), std::size_t(2));
        QCOMPARE(paths.at(orvoIds),
            USBTopology::GetConnectedDevicePaths(cOrvo.vendorId, cOrvo.productId));
        QCOMPARE(paths.at(dabloIds), Paths({ dablo }));
        QVERIFY(USBTopology::GetConnectedDevicePaths({}).empty());
    }

    void siblingLookup()
    {
        QCOMPARE(USBTopology::GetFirstSiblingDevicePath(travo, cOrvo.vendorId, cOrvo.productId),
            orvoOnTable);
        QCOMPARE(
            USBTopology::GetFirstSiblingDevicePath(orvoOnTable, cTravo.vendorId, cTravo.productId),
            travo);
        // Only the hub's own devices count: neither the Orvo one hub down nor the one beside
        // the table's hub.
        QCOMPARE(
            USBTopology::GetFirstSiblingDevicePath(deeperOrvo, cTravo.vendorId, cTravo.productId),
            std::string());
        QCOMPARE(USBTopology::GetFirstSiblingDevicePath(orvo, cTravo.vendorId, cTravo.productId),
            std::string());
        QCOMPARE(USBTopology::GetFirstSiblingDevicePath(travo, cDablo.vendorId, cDablo.productId),
            std::string());
        // The device itself is one of its hub's devices.
        QCOMPARE(
            USBTopology::GetFirstSiblingDevicePath(orvo, cOrvo.vendorId, cOrvo.productId), orvo);
    }

    void siblingLookupFailures_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown path") << "unknown"
                                      << "Inexistent device path";
        QTest::newRow("no USB device") << "interface"
                                       << "Inexistent device path";
        QTest::newRow("root hub") << "root"
                                  << "No parent";
    }

    void siblingLookupFailures()
    {
        QFETCH(QString, which);
        QFETCH(QString, message);
        std::string path = root;
        if (which == "unknown")
            path = "/sys/devices/usb1/1-9";
        // The interface is given the Dablo's ids but the device type usb_interface, so it is the
        // type, not missing ids, that makes the lookup refuse an existing path.
        if (which == "interface")
            path = bed->AddDevice(
                "1-3:1.0", dablo, cDablo.vendorId, cDablo.productId, {}, "usb_interface");
        try {
            USBTopology::GetFirstSiblingDevicePath(path, cOrvo.vendorId, cOrvo.productId);
            QFAIL("no exception");
        } catch (const KorvelException& error) {
            // The three failures share one code, so only the message tells them apart.
            QCOMPARE(error.GetCode(), 0x1004002);
            QCOMPARE(QString(error.what()), message);
        }
    }

    void identificationFromPath()
    {
        int vendor = 0;
        int product = 0;
        QVERIFY(USBTopology::GetDeviceIdentificationFromDevicePath(dablo, vendor, product));
        QCOMPARE(vendor, int(cDablo.vendorId));
        QCOMPARE(product, int(cDablo.productId));

        try {
            USBTopology::GetDeviceIdentificationFromDevicePath(
                "/sys/devices/none", vendor, product);
            QFAIL("no exception");
        } catch (const KorvelException& error) {
            QCOMPARE(error.GetCode(), 0x1004002);
            QCOMPARE(QString(error.what()), QString("Invalid path for vid/pid"));
        }
    }

    // A vendor id that is no number counts as -1 and matches nothing.
    void unreadableVendorId()
    {
        const std::string odd = bed->AddDevice("1-4", root, cOrvo.vendorId, cOrvo.productId);
        bed->SetAttribute(odd, "idVendor", "zz");
        int vendor = 0;
        int product = 0;
        // True comes back although the vendor id could not be read, so a caller has to check for
        // -1 itself.
        QVERIFY(USBTopology::GetDeviceIdentificationFromDevicePath(odd, vendor, product));
        QCOMPARE(vendor, -1);
        QCOMPARE(product, int(cOrvo.productId));
        QCOMPARE(DeviceProperty(odd, "idVendor"), -1);
        QCOMPARE(USBTopology::GetConnectedDevicePaths(cOrvo.vendorId, cOrvo.productId).size(),
            std::size_t(3));
    }

    void deviceAttribute()
    {
        QCOMPARE(DeviceAttribute(dablo, "serial"), std::string("1000005"));
        // A missing attribute and a missing device both give an empty string, without an
        // exception, so the caller cannot tell the two apart.
        QCOMPARE(DeviceAttribute(dablo, "nothing"), std::string());
        QCOMPARE(DeviceAttribute("/sys/devices/none", "serial"), std::string());
    }

    void hubPath()
    {
        // The nearest hub counts: for the Orvo at 1-1.3.1 it is 1-1.3, not the table's hub above
        // it.
        QCOMPARE(HubPath(orvoOnTable), tableHub);
        QCOMPARE(HubPath(deeperOrvo), deeperHub);
        QCOMPARE(HubPath(orvo), root);
        QCOMPARE(HubPath(root), std::string());
        // An unplugged instrument still names the hub it was on.
        bed->Remove(deeperOrvo);
        QCOMPARE(HubPath(deeperOrvo), deeperHub);
    }

    void fullLengthPaths()
    {
        std::string parent = root;
        for (char level : { 'a', 'b', 'c' })
            parent = bed->AddHub(std::string(200, level), parent);
        const std::string table = bed->AddModel(3, std::string(200, 't'), parent);
        const std::string spectro = bed->AddModel(1, std::string(200, 'o'), parent);
        // Three hub names and the device's own name give 4 x 200 = 800 characters; the root's path
        // and the separators push the length past that.
        QVERIFY(spectro.size() > 800);
        const Paths orvos = USBTopology::GetConnectedDevicePaths(cOrvo.vendorId, cOrvo.productId);
        QVERIFY(std::count(orvos.begin(), orvos.end(), spectro) == 1);
        QCOMPARE(USBTopology::GetFirstSiblingDevicePath(table, cOrvo.vendorId, cOrvo.productId),
            spectro);
    }

private:
    std::unique_ptr<UsbTestbed> bed;
    std::string root, tableHub, travo, orvoOnTable, deeperHub, deeperOrvo, orvo, dablo;
};

QTEST_APPLESS_MAIN(tst_USBTopology)
#include "tst_USBTopology.moc"
