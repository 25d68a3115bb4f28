/*
 * Stands in when no instrument is found: it logs the USB paths that the families report, then
 * tells the user to check the connection and fails.
 */
#include "Tests/TestMissing.h"

#include "Tests/InstrumentModels.h"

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
    // Becomes true after the first family written, so that later ones start on a new line.
    bool listed = false;
    for (const InstrumentFamily* family : InstrumentModels::Families()) {
        if (!family->missingLabel)
            continue;
        const QStringList paths = family->connectedPaths();
        if (paths.isEmpty())
            continue;
        QString text = listed ? "\n" : "";
        // Two paths give the label with the first path, then the second on an indented line of its
        // own.
        text += family->missingLabel + paths.join("\n         ");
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
    // The failure is deliberate: USBPaths passes whatever it finds, so this step decides the
    // outcome.
    return false;
}
