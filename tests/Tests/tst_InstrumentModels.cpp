/*
 * Checks that the USB registry and the device descriptions are empty until
 * InstrumentModels::Register runs, and afterwards agree with the table of models.
 */
#include "Core/DeviceManager.h"
#include "Tests/InstrumentModels.h"
#include "Utilities/USB/USBDeviceIDHolder.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QTest>

using namespace Korvel::Utilities::USB;

// The models reach the device type registry and the device manager by the registration at
// start-up alone, with every family library linked.
class tst_InstrumentModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registeredAtStartUpOnly()
    {
        // These checks must come before the first registration, since it fills static state that
        // nothing here empties again.
        QVERIFY(USBDeviceIDHolder::GetMap() == nullptr);
        QVERIFY(DeviceManager::GetDeviceDescription(cUSB_Orvo).isEmpty());

        InstrumentModels::Register();
        // The repeated call must leave the same list of IDs as a single one.
        InstrumentModels::Register();
        // The comparison covers order as well as content: ascending, with 4 and 9 absent.
        QCOMPARE(USBDeviceType::RegisteredDeviceIDs(), std::list<int>({ 1, 2, 3, 5, 6, 7, 8, 10 }));
        for (const InstrumentModel& model : InstrumentModels::Models()) {
            const USBIdentifier id = IdentifierOfType(model.deviceType);
            QCOMPARE(USBDeviceType::GetVendorID(model.deviceType), int(id.vendorId));
            QCOMPARE(USBDeviceType::GetProductID(model.deviceType), int(id.productId));
            QCOMPARE(DeviceManager::GetDeviceDescription(model.deviceType),
                QString::fromLatin1(model.description));
        }
    }
};

QTEST_APPLESS_MAIN(tst_InstrumentModels)
#include "tst_InstrumentModels.moc"
