#include "Core/DeviceManager.h"
#include "Tests/InstrumentModels.h"
#include "UsbTestbed.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <memory>
#include <thread>

using Korvel::Utilities::Time::Timing;
using Device = DeviceManager::Device;
using DeviceList = QList<Device>;

namespace {

// Every wait is for something that must come; a loaded machine may take seconds to deliver a
// bus event, and only a fault waits this long.
constexpr unsigned long cEventTimeout = 30000;
constexpr unsigned long cDestructionGrace = 300;

QString Path(const std::string& path)
{
    return QString::fromStdString(path);
}

// Holds the first thread that passes it until released, or until a time-out, so that a fault
// fails the test instead of hanging it.
class Gate
{
public:
    bool WaitHeld()
    {
        QMutexLocker locker(&mutex);
        while (!held) {
            if (!Timing::Wait(changed, mutex, cEventTimeout))
                return held;
        }
        return true;
    }

    void Release()
    {
        QMutexLocker locker(&mutex);
        released = true;
        changed.wakeAll();
    }

protected:
    // With the mutex locked; false when the time-out came first.
    bool HoldLocked()
    {
        held = true;
        changed.wakeAll();
        while (!released) {
            if (!Timing::Wait(changed, mutex, cEventTimeout))
                return false;
        }
        return true;
    }

    QMutex mutex;
    QWaitCondition changed;
    bool held = false;
    bool released = false;
};

// Holds the lookup for one path after it has read the registry.
class LookupGate : public Gate
{
public:
    void Hold(const QString& path)
    {
        QMutexLocker locker(&mutex);
        heldPath = path;
    }

    void Pass(const QString& path)
    {
        QMutexLocker locker(&mutex);
        if (path == heldPath && !held)
            timedOut = !HoldLocked();
    }

    bool TimedOut()
    {
        QMutexLocker locker(&mutex);
        return timedOut;
    }

private:
    QString heldPath;
    bool timedOut = false;
};

class TestableDeviceManager : public DeviceManager
{
public:
    using DeviceManager::Arrival;
    using DeviceManager::Departure;
    using DeviceManager::USBEvent;

    mutable LookupGate lookupGate;

protected:
    QString LookUpPartner(const QString& path, int partner, bool partnerListed) const override
    {
        const QString sibling = DeviceManager::LookUpPartner(path, partner, partnerListed);
        lookupGate.Pass(path);
        return sibling;
    }
};

// Receives DeviceEvent on the test thread, queued, as the main window does.
class Relay : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void deviceEvent();
};

// Holds the first DeviceEvent that comes on a thread other than the test's (the enumeration
// task's, as long as no device arrives) until released.
class EventGate : public QObject, public Gate
{
public:
    explicit EventGate(DeviceManager& manager)
    {
        QObject::connect(
            &manager, &DeviceManager::DeviceEvent, this,
            [this] {
                QMutexLocker locker(&mutex);
                if (held || QThread::currentThread() == testThread)
                    return;
                HoldLocked();
                passedBeforeDestruction = !destroyed;
            },
            Qt::DirectConnection);
        QObject::connect(
            &manager, &QObject::destroyed, this,
            [this] {
                QMutexLocker locker(&mutex);
                destroyed = true;
                changed.wakeAll();
            },
            Qt::DirectConnection);
    }

    // Releases once the manager is gone, or after a grace time in which it should have gone
    // if it did not wait for the held enumeration.
    void ReleaseWhenDestroyed()
    {
        QMutexLocker locker(&mutex);
        if (!destroyed)
            Timing::Wait(changed, mutex, cDestructionGrace);
        released = true;
        changed.wakeAll();
    }

    bool PassedBeforeDestruction()
    {
        QMutexLocker locker(&mutex);
        return passedBeforeDestruction;
    }

private:
    QThread* testThread = QThread::currentThread();
    bool destroyed = false;
    bool passedBeforeDestruction = false;
};

} // namespace

class tst_DeviceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstrumentModels::Register(); }

    void init()
    {
        bed = std::make_unique<UsbTestbed>();
        root = bed->AddHub("usb1", "");
        manager = std::make_unique<TestableDeviceManager>();
        relay = std::make_unique<Relay>();
        connect(manager.get(), &DeviceManager::DeviceEvent, relay.get(), &Relay::deviceEvent,
            Qt::QueuedConnection);
        spy = std::make_unique<QSignalSpy>(relay.get(), &Relay::deviceEvent);
    }

    void cleanup()
    {
        manager.reset();
        spy.reset();
        relay.reset();
        bed.reset();
    }

    void descriptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("description");
        const QList<QPair<int, QString>> rows { { 1, "Orvo" }, { 2, "Vesk" }, { 3, "Travo" },
            { 4, "Travo" }, { 5, "Dablo" }, { 6, "Strel" }, { 7, "Glimo" }, { 8, "Orvo3" },
            { 10, "Travo3" }, { 11, "Travo3" }, { 0, "" }, { 9, "" }, { 12, "" } };
        for (const auto& [type, description] : rows)
            QTest::addRow("type %d", type) << type << description;
    }

    void descriptions()
    {
        QFETCH(int, type);
        QFETCH(QString, description);
        QCOMPARE(DeviceManager::GetDeviceDescription(type), description);
    }

    void arrivalAndRemoval_data()
    {
        QTest::addColumn<int>("type");
        for (const auto& id : Korvel::Utilities::USB::cUSBIdentifiers)
            QTest::addRow("%s", qPrintable(DeviceManager::GetDeviceDescription(id.deviceType)))
                << id.deviceType;
    }

    // Plugged in while listening: listed once; unplugged: gone.
    void arrivalAndRemoval()
    {
        QFETCH(int, type);
        manager->StartListening();
        const std::string path = bed->AddModel(type, "1-1", root);
        QVERIFY(WaitForList([](const DeviceList& list) { return !list.isEmpty(); }));
        const DeviceList list = manager->DeviceCache();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].deviceType, type);
        QCOMPARE(list[0].usbPath, Path(path));
        QCOMPARE(list[0].description, DeviceManager::GetDeviceDescription(type));
        QVERIFY(list[0].orvoPath.isEmpty() && list[0].orvo3Path.isEmpty());

        bed->Remove(path);
        QVERIFY(WaitForList([](const DeviceList& list) { return list.isEmpty(); }));
    }

    void otherDevicesNeverListed()
    {
        manager->StartListening();
        bed->AddDevice("1-1", root, 0x1234, 0x0001, "1");
        bed->AddDevice("1-2", root, Korvel::Utilities::USB::cVendorKorvel, 0x0099, "2");
        const std::string orvo = bed->AddModel(1, "1-3", root);
        QVERIFY(WaitForList([](const DeviceList& list) { return !list.isEmpty(); }));
        QCOMPARE(Paths(), QStringList({ Path(orvo) }));
    }

    void merge_data()
    {
        QTest::addColumn<int>("spectrophotometer");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("merged");
        QTest::addColumn<bool>("tableFirst");
        QTest::newRow("Travo, then Orvo") << 1 << 3 << 4 << true;
        QTest::newRow("Orvo, then Travo") << 1 << 3 << 4 << false;
        QTest::newRow("Travo3, then Orvo3") << 8 << 10 << 11 << true;
        QTest::newRow("Orvo3, then Travo3") << 8 << 10 << 11 << false;
    }

    // Both orders give the same entry; only its place differs. The spectrophotometer leaving
    // turns it back into the table.
    void merge()
    {
        QFETCH(int, spectrophotometer);
        QFETCH(int, table);
        QFETCH(int, merged);
        QFETCH(bool, tableFirst);
        manager->StartListening();
        const std::string hub = bed->AddHub("1-1", root);
        const std::string first
            = bed->AddModel(tableFirst ? table : spectrophotometer, "1-1.1", hub);
        QVERIFY(WaitForList([](const DeviceList& list) { return list.size() == 1; }));
        bed->AddModel(5, "1-2", root);
        QVERIFY(WaitForList([](const DeviceList& list) { return list.size() == 2; }));
        const std::string second
            = bed->AddModel(tableFirst ? spectrophotometer : table, "1-1.2", hub);
        const QString tablePath = Path(tableFirst ? first : second);
        const QString spectroPath = Path(tableFirst ? second : first);
        QVERIFY(WaitForList([&](const DeviceList& list) { return TypeAt(list, merged) >= 0; }));

        const DeviceList list = manager->DeviceCache();
        QCOMPARE(list.size(), 2);
        const Device& entry = list[tableFirst ? 0 : 1];
        QCOMPARE(entry.deviceType, merged);
        QCOMPARE(entry.usbPath, tablePath);
        QCOMPARE(entry.description, DeviceManager::GetDeviceDescription(table));
        QCOMPARE(entry.orvoPath, spectrophotometer == 1 ? spectroPath : QString());
        QCOMPARE(entry.orvo3Path, spectrophotometer == 8 ? spectroPath : QString());

        bed->Remove(spectroPath.toStdString());
        QVERIFY(WaitForList([&](const DeviceList& list) { return TypeAt(list, table) >= 0; }));
        QCOMPARE(manager->DeviceCache().size(), 2);
        QCOMPARE(manager->DeviceCache()[TypeAt(manager->DeviceCache(), table)].usbPath, tablePath);
    }

    void tableLeavingTakesMergedEntry_data()
    {
        QTest::addColumn<int>("spectrophotometer");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("merged");
        QTest::newRow("Travo") << 1 << 3 << 4;
        QTest::newRow("Travo3") << 8 << 10 << 11;
    }

    // Connected before listening: the enumeration lists and merges them. The table leaving
    // takes the entry; its spectrophotometer is not listed again.
    void tableLeavingTakesMergedEntry()
    {
        QFETCH(int, spectrophotometer);
        QFETCH(int, table);
        QFETCH(int, merged);
        const std::string hub = bed->AddHub("1-1", root);
        const std::string tablePath = bed->AddModel(table, "1-1.1", hub);
        bed->AddModel(spectrophotometer, "1-1.2", hub);
        manager->StartListening();
        QVERIFY(WaitForList([&](const DeviceList& list) {
            return list.size() == 1 && list[0].deviceType == merged;
        }));
        bed->Remove(tablePath);
        QVERIFY(WaitForList([](const DeviceList& list) { return list.isEmpty(); }));
    }

    // After a run: the list is rebuilt from what is connected now.
    void startListeningAgainListsWhatIsConnected()
    {
        const std::string orvo = bed->AddModel(1, "1-1", root);
        const std::string strel = bed->AddModel(6, "1-2", root);
        manager->StartListening();
        QVERIFY(WaitForList([](const DeviceList& list) { return list.size() == 2; }));
        manager->StopListening();
        bed->Remove(orvo);
        const std::string glimo = bed->AddModel(7, "1-3", root);
        QCOMPARE(Paths().size(), 2);

        manager->StartListening();
        QVERIFY(WaitForList(
            [&](const DeviceList& list) { return list.size() == 2 && TypeAt(list, 7) >= 0; }));
        QCOMPARE(Paths(), QStringList({ Path(strel), Path(glimo) }));
    }

    // The enumeration is held after its first device; an instrument plugged in meanwhile is
    // listed after that one and before the rest, and nothing twice.
    void arrivalDuringEnumeration()
    {
        const std::string orvos[] = { bed->AddModel(1, "1-1", root), bed->AddModel(1, "1-2", root),
            bed->AddModel(1, "1-3", root) };
        EventGate gate(*manager);
        manager->StartListening();
        QVERIFY(gate.WaitHeld());
        const std::string dablo = bed->AddModel(5, "1-9", root);
        QVERIFY(WaitForList([](const DeviceList& list) { return list.size() == 2; }));
        gate.Release();
        QVERIFY(WaitForList([](const DeviceList& list) { return list.size() == 4; }));
        QCOMPARE(
            Paths(), QStringList({ Path(orvos[0]), Path(dablo), Path(orvos[1]), Path(orvos[2]) }));
    }

    // An instrument unplugged after the enumeration read it is not listed from that reading.
    void departureDuringEnumeration()
    {
        // Dablos: no merge lookup finds the vanished one out.
        const std::string first = bed->AddModel(5, "1-1", root);
        const std::string second = bed->AddModel(5, "1-2", root);
        const std::string glimo = bed->AddModel(7, "1-5", root);
        EventGate gate(*manager);
        manager->StartListening();
        QVERIFY(gate.WaitHeld());
        bed->Remove(second);
        // One event for the first Dablo, one for the departure.
        while (spy->count() < 2)
            QVERIFY(spy->wait(int(Timing::RealMilliseconds(cEventTimeout))));
        gate.Release();
        QVERIFY(WaitForList([](const DeviceList& list) { return TypeAt(list, 7) >= 0; }));
        QCOMPARE(Paths(), QStringList({ Path(first), Path(glimo) }));
    }

    void lookupHeldOutsideTheLock_data()
    {
        QTest::addColumn<bool>("withOrvo");
        QTest::addColumn<bool>("travoLeaves");
        QTest::newRow("lone Travo leaves") << false << true;
        QTest::newRow("Travo beside an Orvo leaves") << true << true;
        QTest::newRow("Orvo beside the Travo leaves") << true << false;
    }

    // The enumeration's lookup for a Travo is held after reading the registry: the list
    // answers the GUI at once, a departure is listed meanwhile, and the held reading does not
    // bring back what left.
    void lookupHeldOutsideTheLock()
    {
        QFETCH(bool, withOrvo);
        QFETCH(bool, travoLeaves);
        const std::string hub = bed->AddHub("1-1", root);
        const std::string travo = bed->AddModel(3, "1-1.1", hub);
        const std::string orvo = withOrvo ? bed->AddModel(1, "1-1.2", hub) : std::string();
        // Enumerated after the Travo: its entry marks the end of the enumeration.
        const std::string dablo = bed->AddModel(5, "1-2", root);
        manager->lookupGate.Hold(Path(travo));
        manager->StartListening();
        QVERIFY(manager->lookupGate.WaitHeld());

        const DeviceList list = manager->DeviceCache();
        QVERIFY(!manager->lookupGate.TimedOut());
        QCOMPARE(list.size(), withOrvo ? 1 : 0);
        bed->Remove(travoLeaves ? travo : orvo);
        // The Orvo's arrival and the departure.
        while (spy->count() < (withOrvo ? 2 : 1))
            QVERIFY(spy->wait(int(Timing::RealMilliseconds(cEventTimeout))));
        QVERIFY(!manager->lookupGate.TimedOut());
        manager->lookupGate.Release();

        QVERIFY(WaitForList([](const DeviceList& list) { return TypeAt(list, 5) >= 0; }));
        QStringList expected;
        if (withOrvo)
            expected << Path(travoLeaves ? orvo : travo);
        expected << Path(dablo);
        QCOMPARE(Paths(), expected);
        if (!travoLeaves)
            QCOMPARE(manager->DeviceCache()[0].deviceType, 3);
    }

    // The manager goes only after its enumeration task has finished.
    void destructionWaitsForEnumeration()
    {
        bed->AddModel(1, "1-1", root);
        bed->AddModel(1, "1-2", root);
        EventGate gate(*manager);
        manager->StartListening();
        QVERIFY(gate.WaitHeld());
        std::thread releaser([&] { gate.ReleaseWhenDestroyed(); });
        manager.reset();
        releaser.join();
        QVERIFY(gate.PassedBeforeDestruction());
    }

    void nothingConnected()
    {
        manager->StartListening();
        manager.reset();
        QCoreApplication::processEvents();
        QCOMPARE(spy->count(), 0);
    }

    // Reports handled on the caller's thread, without listening.
    void directReports()
    {
        QSignalSpy direct(manager.get(), &DeviceManager::DeviceEvent);
        const std::string dablo = bed->AddModel(5, "1-1", root);
        const int vendor = Korvel::Utilities::USB::cVendorKorvel;

        manager->USBEvent(vendor, 5, 1, "");
        QCOMPARE(direct.count(), 0);
        manager->USBEvent(vendor, 5, 2, dablo);
        QCOMPARE(direct.count(), 0);
        manager->USBEvent(vendor, 5, 1, dablo);
        manager->Arrival(5, Path(dablo));
        QCOMPARE(direct.count(), 2);
        QCOMPARE(Paths(), QStringList({ Path(dablo) }));

        // The merge lookup of a vanished Orvo fails: not listed, no event.
        manager->Arrival(1, "/sys/devices/usb1/1-7");
        QCOMPARE(direct.count(), 2);
        manager->Departure(1, "/sys/devices/usb1/1-7");
        QCOMPARE(direct.count(), 3);
        QCOMPARE(Paths(), QStringList({ Path(dablo) }));
        manager->USBEvent(vendor, 5, 0, dablo);
        QCOMPARE(direct.count(), 4);
        QVERIFY(Paths().isEmpty());
    }

    void artificialDevices()
    {
        QSignalSpy direct(manager.get(), &DeviceManager::DeviceEvent);
        manager->RemoveArtificialDevice();
        QCOMPARE(direct.count(), 1);
        for (int i = 0; i < 7; ++i)
            manager->AddArtificialDevice();
        QCOMPARE(direct.count(), 8);
        const DeviceList list = manager->DeviceCache();
        QCOMPARE(list.size(), 7);
        QCOMPARE(list[0].deviceType, 2);
        QCOMPARE(list[0].usbPath, QString("/USB/Nyvel_0"));
        QCOMPARE(list[0].description, QString("Dev 2 #0"));
        QCOMPARE(list[1].deviceType, 3);
        QCOMPARE(list[1].description, QString("Dev 3 #1"));
        QCOMPARE(list[6].deviceType, 2);
        QCOMPARE(list[6].usbPath, QString("/USB/Nyvel_6"));
        manager->RemoveArtificialDevice();
        QCOMPARE(Paths().size(), 6);
        QCOMPARE(Paths().last(), QString("/USB/Nyvel_5"));
    }

private:
    // Waits on DeviceEvent until the list satisfies the condition.
    bool WaitForList(const std::function<bool(const DeviceList&)>& condition)
    {
        while (!condition(manager->DeviceCache())) {
            if (!spy->wait(int(Timing::RealMilliseconds(cEventTimeout))))
                return condition(manager->DeviceCache());
        }
        return true;
    }

    QStringList Paths() const
    {
        QStringList paths;
        for (const Device& device : manager->DeviceCache())
            paths << device.usbPath;
        return paths;
    }

    static int TypeAt(const DeviceList& list, int type)
    {
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].deviceType == type)
                return i;
        }
        return -1;
    }

    std::unique_ptr<UsbTestbed> bed;
    std::string root;
    std::unique_ptr<TestableDeviceManager> manager;
    std::unique_ptr<Relay> relay;
    std::unique_ptr<QSignalSpy> spy;
};

QTEST_GUILESS_MAIN(tst_DeviceManager)
#include "tst_DeviceManager.moc"
