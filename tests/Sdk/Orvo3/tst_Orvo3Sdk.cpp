/*
 * Calls the simulated Orvo3's SDK as a program would, with an instrument plugged into a simulated
 * USB bus. The bus lasts for the whole run, while init() resets the SDK and its control before
 * each test and cleanup() unplugs the instruments after it. Tests get their handle from
 * OneOrvo3(), which depends on that clean-up to find exactly one device.
 */
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QtTest>

#include <memory>

using Korvel::Sdk::Orvo3::Control;
using Korvel::Utilities::Time::Timing;

class tst_Orvo3Sdk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the bus exists, so that the SDK's simulated waits are short from the start.
        Timing::SetSpeedFactor(100.0);
        mBus = std::make_unique<SimulatedBus>();
    }
    void cleanupTestCase() { mBus.reset(); }
    void init()
    {
        ORVO3_SetGlobalOption("Reset", "All");
        Control().Reset();
    }
    void cleanup() { mBus->Clear(); }

    // A pointer the SDK never handed out is refused without being read, also while the SDK
    // has handed out handles of its own.
    void refusesPointersItDidNotHandOut()
    {
        ORVO3_Device_* orvo3 = OneOrvo3();
        QVERIFY(orvo3);
        QCOMPARE(ORVO3_OpenDevice(orvo3), std::uint32_t(ORVO3_Success));

        int notADevice = 0;
        // The address is valid but not a device, so a check for null alone would let it through.
        auto* bad = reinterpret_cast<ORVO3_Device_*>(&notADevice);
        char buffer[16] = {};
        std::uint32_t size = sizeof buffer;
        float values[ORVO3_SpectrumValues] = {};
        ORVO3_PRI_Information information {};
        // The size is filled in as for a genuine call, so that the handle is the only thing wrong
        // with it.
        information.size = sizeof information;
        ORVO3_Point point { 0.0f, 0.0f };
        // This call returns status bits and not a result code, so a refusal shows as no bits set.
        QCOMPARE(ORVO3_GetConnectionStatus(bad), 0u);
        QCOMPARE(ORVO3_OpenDevice(bad), std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_CloseDevice(bad), std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_GetOption(bad, "SerialNumber", buffer, &size),
            std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_SetOption(bad, "MeasurementMode", "ReflectanceSpot"),
            std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_Calibrate(bad), std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_TriggerMeasurement(bad), std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_GetTriStimulus(bad, values, 0), std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_GetSpectrum(bad, values, 0), std::uint32_t(ORVO3_InvalidArgument));
        QCOMPARE(ORVO3_Private(bad, ORVO3_PrivateInformation, &information),
            std::uint32_t(ORVO3_InvalidArgument));
        // For these two calls any failure will do; the exact code is left open.
        QVERIFY(ORVO3_GetPosition(bad, &point) != ORVO3_Success);
        QVERIFY(ORVO3_MoveToHomePosition(bad) != ORVO3_Success);
        // The genuine handle must come through all the refusals still connected and open.
        QCOMPARE(ORVO3_GetConnectionStatus(orvo3),
            std::uint32_t(ORVO3_StatusConnected | ORVO3_StatusOpen));
    }

    // A read of no bytes needs no buffer: it reads nothing and says so.
    void readsNoBytesWithoutABuffer()
    {
        ORVO3_Device_* orvo3 = OneOrvo3();
        QVERIFY(orvo3);
        // Starts at 99 so that the 0 expected below can only come from the SDK.
        std::uint32_t bytesRead = 99;
        ORVO3_PRI_MemoryRead read { sizeof(ORVO3_PRI_MemoryRead), 0, nullptr, &bytesRead };
        QCOMPARE(
            ORVO3_Private(orvo3, ORVO3_PrivateMemoryRead, &read), std::uint32_t(ORVO3_Success));
        QCOMPARE(bytesRead, 0u);
    }

private:
    // One Orvo3 on the bus, as the SDK lists it.
    ORVO3_Device_* OneOrvo3()
    {
        mBus->AddInstrument(Korvel::Utilities::USB::cUSB_Orvo3, "1-1", mBus->Root(), "3000124");
        ORVO3_Device_** devices = nullptr;
        std::uint32_t count = 0;
        // A second instrument still on the bus would make the count 2 and the result null, so call
        // this once per test. The handle comes from the SDK's own list and is not freed here.
        if (ORVO3_GetDevices(&devices, &count) != ORVO3_Success || count != 1)
            return nullptr;
        return devices[0];
    }

    std::unique_ptr<SimulatedBus> mBus;
};

QTEST_GUILESS_MAIN(tst_Orvo3Sdk)
#include "tst_Orvo3Sdk.moc"
