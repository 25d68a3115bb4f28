#include "Tests/TestMissing.h"

#include "Dablo/DabloSuite.h"
#include "Glimo2/Glimo2Suite.h"
#include "Orvo/NyvelSuite.h"
#include "Strel/StrelSuite.h"
#include "Travo/TravoSuite.h"

#include <utility>

TestMissing::TestMissing(TestSuite* suite, const QString& deviceName)
    : SingleTest(tr("No Instrument"), "No Instrument", suite)
    , mDeviceName(deviceName)
{
}

bool TestMissing::AllowsRetry() const
{
    return false;
}

QString TestMissing::FailTip() const
{
    return DefaultFailTip();
}

void TestMissing::CreateTests()
{
    AddStep([this] { return USBPaths(); });
    AddStep([this] { return MessageBox(); });
}

bool TestMissing::USBPaths()
{
    // The labels line the paths up under each other in the developer log.
    const std::pair<const char*, QStringList> families[] = {
        { "Orvo: ", NyvelSuite::UsbConnectionNames() },
        { "Travo:  ", TravoSuite::UsbConnectionNames() },
        { "Strel:  ", StrelSuite::UsbConnectionNames() },
        { "Dablo: ", DabloSuite::UsbConnectionNames() },
        { "Glimo2:  ", Glimo2Suite::UsbConnectionNames() },
    };
    bool listed = false;
    for (const auto& [label, paths] : families) {
        if (paths.isEmpty())
            continue;
        QString text = listed ? "\n" : "";
        text += label + paths.join("\n         ");
        AppendStepString(QString(), text);
        listed = true;
    }
    return true;
}

bool TestMissing::MessageBox()
{
    ShowMessage(tr("No %1 connected", "eg. 'Orvo', 'Strel', ...").arg(mDeviceName),
        tr("Please make sure your %1 is properly connected to the computer.",
            "eg. 'Orvo', 'Strel', ...")
            .arg(mDeviceName));
    return false;
}
