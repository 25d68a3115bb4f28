/*
 * Turns each start request into one suite run on the worker. For most slots the family's entry
 * supplies the connected paths and the factory, and StartTest picks the instrument and hands the
 * new suite to RunSuite; the service functions build their suites directly. The SDKs are started
 * in the constructor and reset in the destructor, after the suite has been released.
 */
#include "Tests/TestThread.h"

#include "Orvo/NyvelSuiteProLamp.h"
#include "Orvo/NyvelSuiteRestore.h"
#include "Orvo3/Orvo3Suite.h"
#include "Tests/InstrumentModels.h"
#include "Tests/TestSuite.h"
#include "Tests/TestSuiteMissingDevice.h"
#include "Travo/TravoSuiteWhiteTransfer.h"

namespace {

QString DeviceName(const InstrumentFamily& xFamily)
{
    // The family keeps its name untranslated; it is looked up in TestThread's context at each
    // call, so it follows the translation installed at that moment.
    return TestThread::tr(xFamily.name.source, xFamily.name.comment);
}

} // namespace

TestThread::TestThread(QWidget* xUiParent)
    : SuiteRunner(xUiParent)
{
    InstrumentModels::IntroduceFamilies();
    InitializeSDKs();
}

TestThread::~TestThread()
{
    // An exception that left the destructor would end the program, so it is stopped here and the
    // cleanup below still runs.
    try {
        ReleaseSuite();
    } catch (...) {
        // Releasing an instrument must not keep the SDKs from being reset.
    }
    CleanupSDKs();
}

void TestThread::InitializeSDKs()
{
    for (const InstrumentFamily* family : InstrumentModels::Families()) {
        // The hook is optional, and a family without one is skipped.
        if (family->initializeSdk)
            family->initializeSdk();
    }
}

void TestThread::CleanupSDKs()
{
    for (const InstrumentFamily* family : InstrumentModels::Families()) {
        if (family->cleanupSdk)
            family->cleanupSdk();
    }
}

void TestThread::StartTestOrvo(QString xPath)
{
    StartTest(xPath, InstrumentModels::Orvo);
}

void TestThread::StartTestOrvo3(QString xPath)
{
    StartTest(xPath, InstrumentModels::Orvo3);
}

void TestThread::StartTestTravo(QString xPath)
{
    StartTest(xPath, InstrumentModels::Travo);
}

void TestThread::StartTestTravo3(QString xPath)
{
    // The table is driven through the Orvo3 SDK, which starts again for its run.
    Orvo3Suite::InitializeSDK();
    StartTest(xPath, InstrumentModels::Travo3);
}

void TestThread::StartTestStrel(QString xPath)
{
    StartTest(xPath, InstrumentModels::Strel);
}

void TestThread::StartTestDablo(QString xPath)
{
    StartTest(xPath, InstrumentModels::Dablo);
}

void TestThread::StartTestGlimo2(QString xPath)
{
    StartTest(xPath, InstrumentModels::Glimo2);
}

void TestThread::StartEmergencyRestoreOrvo(QString xPath)
{
    // An empty path names no instrument to restore.
    const InstrumentFamily& orvo = InstrumentModels::Orvo;
    if (!xPath.isEmpty() && orvo.connectedPaths().contains(xPath))
        RunSuite(std::make_shared<NyvelSuiteRestore>(UiParent(), xPath));
    else
        RunSuite(std::make_shared<TestSuiteMissingDevice>(UiParent(), DeviceName(orvo)));
}

void TestThread::StartTravoWhiteTransfer(QString xPath)
{
    RunSuite(std::make_shared<TravoSuiteWhiteTransfer>(UiParent(), xPath));
}

void TestThread::StartOrvoLongTermLampTest(QString xPath)
{
    RunSuite(std::make_shared<NyvelSuiteProLamp>(UiParent(), xPath));
}

void TestThread::StartTest(const QString& xPath, const InstrumentFamily& xFamily)
{
    // The paths are read once, so the index and the later access refer to the same list even if an
    // instrument is unplugged in between.
    const QStringList names = xFamily.connectedPaths();
    // An empty path picks index 0. An unknown path gives -1, and with no instrument connected
    // index 0 is not below size 0, so both cases end in the missing-device report.
    const int index = xPath.isEmpty() ? 0 : names.indexOf(xPath);
    if (index >= 0 && index < names.size())
        RunSuite(xFamily.makeSuite(UiParent(), names.at(index)));
    else
        RunSuite(std::make_shared<TestSuiteMissingDevice>(UiParent(), DeviceName(xFamily)));
}
