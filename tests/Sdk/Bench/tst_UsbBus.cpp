#include "Sdk/Bench/UsbBus.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QTest>

using Korvel::Sdk::Bench::UsbBus;
using Korvel::Sdk::Bench::UsbInstrument;
namespace USB = Korvel::Utilities::USB;

namespace {

QStringList Paths(const QList<UsbInstrument>& instruments)
{
    QStringList paths;
    for (const UsbInstrument& instrument : instruments)
        paths << instrument.path;
    return paths;
}

} // namespace

// The instruments the stand-ins find are kept between calls and brought up to date by the
// bus's events; a call right after a plug or an unplug must already see it.
class tst_UsbBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        UsbTestbed::RegisterInstrumentModels();
        mId = USB::IdentifierOfType(USB::cUSB_Orvo);
        mHub = mBus.AddHub(QStringLiteral("1-1"), mBus.Root());
    }

    // Each plug is seen by the very next call, each unplug too: no instrument that left is
    // handed out, none that arrived is missed.
    void plugAndUnplug()
    {
        QCOMPARE(UsbBus::Find(mId.vendorId, mId.productId).size(), 0);
        QStringList plugged;
        for (int i = 1; i <= 12; ++i) {
            const QString path = mBus.AddInstrument(USB::cUSB_Orvo, QStringLiteral("1-1.%1").arg(i),
                mHub, QStringLiteral("S%1").arg(i));
            plugged << path;
            plugged.sort();
            const QList<UsbInstrument> found = UsbBus::Find(mId.vendorId, mId.productId);
            QCOMPARE(Paths(found), plugged);
            const auto looked = UsbBus::Lookup(path);
            QVERIFY(looked);
            QCOMPARE(looked->serial, QStringLiteral("S%1").arg(i));
            QCOMPARE(looked->hubPath, mHub);
        }
        while (!plugged.isEmpty()) {
            const QString path = plugged.takeFirst();
            mBus.Remove(path);
            QVERIFY(!UsbBus::IsPresent(path));
            QCOMPARE(Paths(UsbBus::Find(mId.vendorId, mId.productId)), plugged);
        }
    }

    // The same path unplugged and plugged again between two calls is listed with what the
    // new device shows.
    void replugBetweenCalls()
    {
        const QString name = QStringLiteral("1-1.20");
        QString path = mBus.AddInstrument(USB::cUSB_Orvo, name, mHub, QStringLiteral("first"));
        QCOMPARE(UsbBus::Lookup(path)->serial, QStringLiteral("first"));
        mBus.Remove(path);
        path = mBus.AddInstrument(USB::cUSB_Orvo, name, mHub, QStringLiteral("second"));
        const QList<UsbInstrument> found = UsbBus::Find(mId.vendorId, mId.productId);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().serial, QStringLiteral("second"));
        mBus.Remove(path);
        QVERIFY(UsbBus::Find(mId.vendorId, mId.productId).isEmpty());
    }

    // Ids of no registered type are looked up on the bus itself.
    void unregisteredIds()
    {
        const QString path = mBus.AddHub(QStringLiteral("1-1.30"), mHub);
        QVERIFY(Paths(UsbBus::Find(0x1d6b, 0x0002)).contains(path));
        QVERIFY(UsbBus::IsPresent(path));
        mBus.Remove(path);
        QVERIFY(!Paths(UsbBus::Find(0x1d6b, 0x0002)).contains(path));
    }

private:
    SimulatedBus mBus;
    USB::USBIdentifier mId;
    QString mHub;
};

QTEST_GUILESS_MAIN(tst_UsbBus)
#include "tst_UsbBus.moc"
