/*
 * Checks the lookup from a device type number to the TestThread slot that the window would start,
 * for the three service functions and for the model tests. Each data function lists the types with
 * the expected slots, and its test compares them with what TestStartSlots returns. No slot is run
 * and no thread is started.
 */
#include "Gui/TestStartSlots.h"
#include "Tests/TestThread.h"

#include <QtTest>

namespace {

// Gives the member function pointer a named type, so that it can be stored in a test data column.
struct Slot
{
    TestStartSlots::StartSlot slot;
};

} // namespace

// Must stand outside any namespace and before the first column that uses Slot.
Q_DECLARE_METATYPE(Slot)

// What the window starts for each device type: a slot of the worker, or nothing at all.
class tst_TestStartSlots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serviceFunctions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Slot>("restore");
        QTest::addColumn<Slot>("transfer");
        QTest::addColumn<Slot>("lamp");
        // A null slot means that the function is not offered for the type.
        const Slot none { nullptr };
        const Slot restore { &TestThread::StartEmergencyRestoreOrvo };
        const Slot transfer { &TestThread::StartTravoWhiteTransfer };
        const Slot lamp { &TestThread::StartOrvoLongTermLampTest };
        // The values follow the column order: type 1 expects a restore slot, no white transfer and
        // a lamp test slot.
        QTest::newRow("Orvo") << 1 << restore << none << lamp;
        QTest::newRow("Vesk") << 2 << restore << none << lamp;
        QTest::newRow("Travo") << 3 << none << transfer << none;
        QTest::newRow("Travo with Orvo") << 4 << none << transfer << none;
        QTest::newRow("Dablo") << 5 << none << none << none;
        QTest::newRow("Orvo3") << 8 << none << none << none;
        // Unlike type 4, this combination has no white transfer.
        QTest::newRow("Travo3 with Orvo3") << 11 << none << none << none;
        QTest::newRow("unknown") << 0 << none << none << none;
    }
    void serviceFunctions()
    {
        // The names and types fetched must match the columns added above, or the test aborts.
        QFETCH(int, type);
        QFETCH(Slot, restore);
        QFETCH(Slot, transfer);
        QFETCH(Slot, lamp);
        QVERIFY(TestStartSlots::EmergencyRestore(type) == restore.slot);
        QVERIFY(TestStartSlots::WhiteTransfer(type) == transfer.slot);
        QVERIFY(TestStartSlots::LampTest(type) == lamp.slot);
    }

    // Each model's test: the slot of its family, nothing for a type without a model.
    void modelTests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Slot>("test");
        QTest::newRow("Orvo") << 1 << Slot { &TestThread::StartTestOrvo };
        QTest::newRow("Vesk") << 2 << Slot { &TestThread::StartTestOrvo };
        QTest::newRow("Travo") << 3 << Slot { &TestThread::StartTestTravo };
        QTest::newRow("Travo with Orvo") << 4 << Slot { &TestThread::StartTestTravo };
        QTest::newRow("Dablo") << 5 << Slot { &TestThread::StartTestDablo };
        QTest::newRow("Strel") << 6 << Slot { &TestThread::StartTestStrel };
        QTest::newRow("Glimo") << 7 << Slot { &TestThread::StartTestGlimo2 };
        QTest::newRow("Orvo3") << 8 << Slot { &TestThread::StartTestOrvo3 };
        // Types 9 and 12 are gaps in the numbering, so the lookup must give null for them as it
        // does for 0.
        QTest::newRow("9") << 9 << Slot { nullptr };
        QTest::newRow("Travo3") << 10 << Slot { &TestThread::StartTestTravo3 };
        QTest::newRow("Travo3 with Orvo3") << 11 << Slot { &TestThread::StartTestTravo3 };
        QTest::newRow("12") << 12 << Slot { nullptr };
        QTest::newRow("unknown") << 0 << Slot { nullptr };
    }
    void modelTests()
    {
        QFETCH(int, type);
        QFETCH(Slot, test);
        QVERIFY(TestStartSlots::Test(type) == test.slot);
    }
};

// Comparing pointers needs no display, so a core application is enough.
QTEST_GUILESS_MAIN(tst_TestStartSlots)
#include "tst_TestStartSlots.moc"
