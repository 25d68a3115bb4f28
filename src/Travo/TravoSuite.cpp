#include "Travo/TravoSuite.h"

#include "Orvo/NyvelSingleTest.h"
#include "Tests/TestIntro.h"
#include "Travo/TravoTestInfo.h"
#include "Travo/TravoTestMeasure.h"
#include "Travo/TravoTestMount.h"
#include "Travo/TravoTestMove.h"
#include "Travo/TravoTestOpen.h"

#include <memory>

namespace {

// The table option that lists the connected tables' paths, separated by ";".
constexpr int cTablePathsOption = 44012;

} // namespace

TravoSuite::TravoSuite(QWidget* uiReceiver, const QString& path)
    : NyvelSuite(tr("Travo Tests"), "Travo Tests", "Travo", uiReceiver, path)
{
    NYVEL_Device_** devices = nullptr;
    uint32_t count = 0;
    NYVEL_GetDevices(&devices, &count);
    for (uint32_t i = 0; i < count; ++i) {
        if (NyvelSingleTest::GetOption("NYVELT_DevicePath", devices[i]) == path) {
            SetDev(devices[i]);
            return;
        }
    }
}

void TravoSuite::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<TravoTestOpen>(this));
    AddTest(std::make_shared<TravoTestInfo>(this));
    AddTest(std::make_shared<TravoTestMount>(this));
    AddTest(std::make_shared<TravoTestMove>(this));
    AddTest(std::make_shared<TravoTestMeasure>(this));
}

void TravoSuite::TearDownSuite()
{
    NyvelSuite::TearDownSuite();
}

QStringList TravoSuite::UsbConnectionNames()
{
    // Read with the growing reader, so that a long list of tables is never cut.
    const std::string key = NyvelSingleTest::OptionKey(cTablePathsOption);
    return NyvelSingleTest::GetGlobalOption(key.c_str()).split(';', Qt::SkipEmptyParts);
}

QString TravoSuite::SDKVersion()
{
    return NyvelSingleTest::GetGlobalOption("NYVELT_SDKVersion");
}
