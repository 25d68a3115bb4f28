/*
 * Checks the registry that links a device id with a USB vendor and product id, in both directions.
 * Constructing a USBDeviceIDHolder adds an entry, and USBDeviceType reads the entries back, with 0
 * for whatever it does not find. The slots share this registry and depend on their order, which Qt
 * takes from the declarations: the first needs it empty, the second fills it, and the lookups
 * after that rely on the filling. A lookup slot run alone therefore fails.
 */
#include "Utilities/USB/USBDeviceIDHolder.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QTest>
#include <list>
#include <memory>
#include <vector>

using namespace Korvel::Utilities::USB;

using IdList = std::list<int>;
using PairList = std::list<std::pair<int, int>>;
// The macro takes a single argument, and the comma inside std::pair<int, int> would split it,
// hence the aliases.
Q_DECLARE_METATYPE(IdList)
Q_DECLARE_METATYPE(PairList)

// The registry starts empty in this program: the first test sees it so, the later ones
// register the instrument models at run time, as the family suites do at start-up.
class tst_USBDeviceType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyBeforeAnyRegistration()
    {
        // Before the first registration the map is a null pointer, not an empty map, and the
        // lookups below have to cope with that.
        QVERIFY(USBDeviceIDHolder::GetMap() == nullptr);
        QVERIFY(USBDeviceType::RegisteredDeviceIDs().empty());
        for (int id : { 0, 1, 4, 8, 11 }) {
            QCOMPARE(USBDeviceType::GetVendorID(id), 0);
            QCOMPARE(USBDeviceType::GetProductID(id), 0);
        }
        QCOMPARE(USBDeviceType::GetDeviceID(cVendorKorvel, 1), 0);
        QCOMPARE(USBDeviceType::USBDeviceId2VidPidList({ 1 }), PairList({ { 0, 0 } }));
    }

    void registerEveryModel()
    {
        // Registered out of order: the table is ordered by id whatever the order of start-up.
        std::vector<USBIdentifier> ids(std::rbegin(cUSBIdentifiers), std::rend(cUSBIdentifiers));
        // The holders go into a member so that they live on through the later slots.
        for (const USBIdentifier& id : ids)
            holders.push_back(
                std::make_unique<USBDeviceIDHolder>(id.deviceType, id.vendorId, id.productId));
        // Ids 4 and 9 are gaps in the sequence: the list holds registered ids only.
        QCOMPARE(USBDeviceType::RegisteredDeviceIDs(), IdList({ 1, 2, 3, 5, 6, 7, 8, 10 }));
        const PairList pairs
            = USBDeviceType::USBDeviceId2VidPidList(USBDeviceType::RegisteredDeviceIDs());
        QCOMPARE(pairs.size(), std::size_t(8));
        // The casts make both sides std::pair<int, int>, as QCOMPARE wants equal types.
        QCOMPARE(pairs.front(), std::make_pair(int(cVendorKorvel), 1));
        QCOMPARE(pairs.back(), std::make_pair(int(cVendorKorvel3), 0x0A));
    }

    void lookups_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::newRow("Orvo") << cUSB_Orvo << int(cVendorKorvel) << 0x01;
        QTest::newRow("Travo") << cUSB_Travo << int(cVendorKorvel) << 0x03;
        QTest::newRow("Glimo") << cUSB_Glimo2 << int(cVendorKorvel) << 0x07;
        QTest::newRow("Orvo3") << cUSB_Orvo3 << int(cVendorKorvel3) << 0x08;
        QTest::newRow("Travo3") << cUSB_Travo3 << int(cVendorKorvel3) << 0x0A;
        // Vendor 0 marks a row whose id has no entry.
        QTest::newRow("merged Travo") << 4 << 0 << 0;
        QTest::newRow("unassigned") << 9 << 0 << 0;
        QTest::newRow("merged Travo3") << 11 << 0 << 0;
    }

    void lookups()
    {
        QFETCH(int, id);
        QFETCH(int, vendor);
        QFETCH(int, product);
        QCOMPARE(USBDeviceType::GetVendorID(id), vendor);
        QCOMPARE(USBDeviceType::GetProductID(id), product);
        // The way back is tried only for registered ids: 9 gives the pair 0 and 0, and that pair
        // leads to 0, not to 9.
        if (vendor != 0)
            QCOMPARE(USBDeviceType::GetDeviceID(vendor, product), id);
    }

    void reverseLookupOfUnknownPairs()
    {
        // The pair 0 and 0, which stands for "not found" in the other direction, must not match a
        // model.
        QCOMPARE(USBDeviceType::GetDeviceID(0, 0), 0);
        // The Orvo3's product id under the other vendor id is no model.
        QCOMPARE(USBDeviceType::GetDeviceID(cVendorKorvel, 0x08), 0);
        QCOMPARE(USBDeviceType::GetDeviceID(-1, 1), 0);
    }

    void unregisteredIdGivesZeroPair()
    {
        // The result keeps one pair for each id asked for, in the same order, so an unknown id
        // leaves a zero pair and does not shorten the list.
        QCOMPARE(USBDeviceType::USBDeviceId2VidPidList({ 1, 9 }),
            PairList({ { cVendorKorvel, 1 }, { 0, 0 } }));
    }

    void secondRegistrationKeepsFirstPair()
    {
        // The id is already taken, so the new pair is ignored in both directions: the id keeps its
        // first pair, and the new pair leads to no id.
        USBDeviceIDHolder again(cUSB_Orvo, 0x1234, 0x5678);
        QCOMPARE(USBDeviceType::GetVendorID(cUSB_Orvo), int(cVendorKorvel));
        QCOMPARE(USBDeviceType::GetProductID(cUSB_Orvo), 1);
        QCOMPARE(USBDeviceType::GetDeviceID(0x1234, 0x5678), 0);
    }

    void sharedPairGivesSmallerId()
    {
        // The larger id is registered first, so an answer of 20 shows that the order of ids
        // decides and not the order of registration.
        USBDeviceIDHolder first(21, 0x4321, 0x0042);
        USBDeviceIDHolder second(20, 0x4321, 0x0042);
        QCOMPARE(USBDeviceType::GetDeviceID(0x4321, 0x0042), 20);
    }

private:
    // Filled by registerEveryModel and kept until the test object goes.
    std::vector<std::unique_ptr<USBDeviceIDHolder>> holders;
};

QTEST_APPLESS_MAIN(tst_USBDeviceType)
#include "tst_USBDeviceType.moc"
