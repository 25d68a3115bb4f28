#include "Travo3/Travo3Suite.h"

#include "Orvo3/Orvo3SingleTest.h"
#include "Tests/TestIntro.h"
#include "Travo3/Travo3TestInfo.h"
#include "Travo3/Travo3TestMeasure.h"
#include "Travo3/Travo3TestMount.h"
#include "Travo3/Travo3TestMove.h"
#include "Travo3/Travo3TestOpen.h"

#include <memory>

namespace {

// The table option that lists the connected tables' paths, separated by ";".
constexpr int cTablePathsOption = 44012;

} // namespace

Travo3Suite::Travo3Suite(QWidget* uiReceiver, const QString& path)
    : Orvo3Suite(tr("Travo 3 Tests"), "Travo 3 Tests", "Travo 3", uiReceiver, path)
{
    ORVO3_Device_** devices = nullptr;
    uint32_t count = 0;
    ORVO3_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        if (Orvo3SingleTest::GetOption("ORVO3T_DevicePath", devices[i]) == path) {
            SetDev(devices[i]);
            return;
        }
    }
}

void Travo3Suite::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<Travo3TestOpen>(this));
    AddTest(std::make_shared<Travo3TestInfo>(this));
    AddTest(std::make_shared<Travo3TestMount>(this));
    AddTest(std::make_shared<Travo3TestMove>(this));
    AddTest(std::make_shared<Travo3TestMeasure>(this));
}

void Travo3Suite::TearDownSuite()
{
    Orvo3Suite::TearDownSuite();
}

QStringList Travo3Suite::UsbConnectionNames()
{
    // Read with the growing reader, so that a long list of tables is never cut.
    const std::string key = Orvo3SingleTest::OptionKey(cTablePathsOption);
    return Orvo3SingleTest::GetGlobalOption(key.c_str()).split(';', Qt::SkipEmptyParts);
}

QString Travo3Suite::SDKVersion()
{
    return Orvo3SingleTest::GetGlobalOption("ORVO3T_SDKVersion");
}
