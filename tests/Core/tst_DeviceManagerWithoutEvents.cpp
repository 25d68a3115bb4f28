#include "Core/DeviceManager.h"
#include "UsbTestbed.h"

#include <QSignalSpy>
#include <QTest>

// On the machine's own udev, which sends no events where no udev daemon runs (a container) and
// has none of the instruments: listening starts and stops without an error, a hang or an event.
class tst_DeviceManagerWithoutEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UsbTestbed::RegisterInstrumentModels(); }

    void listensWithoutEvents()
    {
        auto manager = std::make_unique<DeviceManager>();
        QSignalSpy spy(manager.get(), &DeviceManager::DeviceEvent);
        manager->StartListening();
        manager->StopListening();
        manager->StartListening();
        QVERIFY(manager->DeviceCache().isEmpty());
        manager.reset();
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceManagerWithoutEvents)
#include "tst_DeviceManagerWithoutEvents.moc"
