/*
 * Builds a suite of two tests, TestIntro and then the report of the missing instrument. The device
 * type name stays empty, and setup and teardown have nothing to do.
 */
#include "Tests/TestSuiteMissingDevice.h"

#include "Tests/TestIntro.h"
#include "Tests/TestMissing.h"

#include <memory>

TestSuiteMissingDevice::TestSuiteMissingDevice(QWidget* uiReceiver, const QString& deviceName)
    : TestSuite(tr("No %1 instrument found", "%1 = eg. Orvo'").arg(deviceName),
        QString("No %1 instrument found").arg(deviceName), QString(), uiReceiver)
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<TestMissing>(this, deviceName));
}

void TestSuiteMissingDevice::SetupSuite() { }

void TestSuiteMissingDevice::TearDownSuite() { }
