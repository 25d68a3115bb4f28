#include "Gui/TestStartSlots.h"
#include "Tests/TestThread.h"

#include <QtTest>

// What the window starts for each device type: a slot the worker has, or nothing at all.
class tst_TestStartSlots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serviceFunctions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("restore");
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("lamp");
        QTest::newRow("Orvo") << 1 << "StartEmergencyRestoreOrvo"
                              << ""
                              << "StartOrvoLongTermLampTest";
        QTest::newRow("Vesk") << 2 << "StartEmergencyRestoreOrvo"
                              << ""
                              << "StartOrvoLongTermLampTest";
        QTest::newRow("Travo") << 3 << ""
                               << "StartTravoWhiteTransfer"
                               << "";
        QTest::newRow("Travo with Orvo") << 4 << ""
                                         << "StartTravoWhiteTransfer"
                                         << "";
        QTest::newRow("Dablo") << 5 << ""
                               << ""
                               << "";
        QTest::newRow("Orvo3") << 8 << ""
                               << ""
                               << "";
        QTest::newRow("Travo3 with Orvo3") << 11 << ""
                                           << ""
                                           << "";
        QTest::newRow("unknown") << 0 << ""
                                 << ""
                                 << "";
    }
    void serviceFunctions()
    {
        QFETCH(int, type);
        QFETCH(QString, restore);
        QFETCH(QString, transfer);
        QFETCH(QString, lamp);
        QCOMPARE(QString::fromLatin1(TestStartSlots::EmergencyRestore(type)), restore);
        QCOMPARE(QString::fromLatin1(TestStartSlots::WhiteTransfer(type)), transfer);
        QCOMPARE(QString::fromLatin1(TestStartSlots::LampTest(type)), lamp);
    }

    // Every slot named is one the worker has, so no entry starts nothing.
    void everySlotExists()
    {
        for (int type = 0; type <= 12; ++type) {
            for (const char* slot :
                { TestStartSlots::Test(type), TestStartSlots::EmergencyRestore(type),
                    TestStartSlots::WhiteTransfer(type), TestStartSlots::LampTest(type) }) {
                if (!slot)
                    continue;
                const QByteArray signature = QByteArray(slot) + "(QString)";
                QVERIFY2(
                    TestThread::staticMetaObject.indexOfSlot(signature.constData()) >= 0, slot);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_TestStartSlots)
#include "tst_TestStartSlots.moc"
