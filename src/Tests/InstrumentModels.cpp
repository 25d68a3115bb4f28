/*
 * Holds the tables that tie a device type to its model data and a model to its instrument family.
 * A family row bundles function pointers to the suite's statics, so callers can create suites and
 * reach an SDK without knowing the suite's type. Model rows point to those family constants and
 * add the picture, the texts and the runner's start slots. Find searches the models, while
 * Register and IntroduceFamilies pass parts of the tables on to the device manager, the USB
 * registry and the introductory test.
 */
#include "Tests/InstrumentModels.h"

#include "Core/DeviceManager.h"
#include "Dablo/DabloSuite.h"
#include "Glimo2/Glimo2Suite.h"
#include "Orvo/NyvelSuite.h"
#include "Orvo3/Orvo3Suite.h"
#include "Strel/StrelSuite.h"
#include "Tests/TestIntro.h"
#include "Tests/TestThread.h"
#include "Travo/TravoSuite.h"
#include "Travo3/Travo3Suite.h"
#include "Utilities/USB/USBDeviceIDHolder.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

#include <QtGlobal>

using namespace Korvel::Utilities::USB;

namespace {

// Gives the differing suite constructors one function signature, so that a family row can store
// any of them as makeSuite. A suite used here must be constructible from a parent widget and a
// path, and must derive from TestSuite.
template <class Suite>
std::shared_ptr<TestSuite> MakeSuite(QWidget* xUiParent, const QString& xPath)
{
    return std::make_shared<Suite>(xUiParent, xPath);
}

} // namespace

// The device names are translated in the runner's context.
const InstrumentFamily InstrumentModels::Orvo { QT_TRANSLATE_NOOP3(
                                                    "TestThread", "Orvo", "device name"),
    &MakeSuite<NyvelSuite>, &NyvelSuite::UsbConnectionNames, &NyvelSuite::SDKVersion,
    &NyvelSuite::InitializeSDK, &NyvelSuite::CleanupSDK, "Orvo: " };
// The two nulls are initializeSdk and cleanupSdk, so a caller has to test these pointers before
// calling them. The fields are filled by position, in the order of the struct.
const InstrumentFamily InstrumentModels::Travo {
    QT_TRANSLATE_NOOP3("TestThread", "Travo", "device name"), &MakeSuite<TravoSuite>,
    &TravoSuite::UsbConnectionNames, &TravoSuite::SDKVersion, nullptr, nullptr, "Travo:  "
};
// This family has both SDK hooks; the closing null is missingLabel, which keeps it out of the
// missing-device report.
const InstrumentFamily InstrumentModels::Orvo3 { QT_TRANSLATE_NOOP3(
                                                     "TestThread", "Orvo3", "device name"),
    &MakeSuite<Orvo3Suite>, &Orvo3Suite::UsbConnectionNames, &Orvo3Suite::SDKVersion,
    &Orvo3Suite::InitializeSDK, &Orvo3Suite::CleanupSDK, nullptr };
const InstrumentFamily InstrumentModels::Travo3 {
    QT_TRANSLATE_NOOP3("TestThread", "Travo3", "device name"), &MakeSuite<Travo3Suite>,
    &Travo3Suite::UsbConnectionNames, &Travo3Suite::SDKVersion, nullptr, nullptr, nullptr
};
// Has nothing to start but something to reset: initializeSdk is null and cleanupSdk is set. The
// two rows below follow the same pattern.
const InstrumentFamily InstrumentModels::Strel { QT_TRANSLATE_NOOP3(
                                                     "TestThread", "Strel", "device name"),
    &MakeSuite<StrelSuite>, &StrelSuite::UsbConnectionNames, &StrelSuite::SDKVersion, nullptr,
    &StrelSuite::CleanupSDK, "Strel:  " };
const InstrumentFamily InstrumentModels::Dablo { QT_TRANSLATE_NOOP3(
                                                     "TestThread", "Dablo", "device name"),
    &MakeSuite<DabloSuite>, &DabloSuite::UsbConnectionNames, &DabloSuite::SDKVersion, nullptr,
    &DabloSuite::CleanupSDK, "Dablo: " };
const InstrumentFamily InstrumentModels::Glimo2 { QT_TRANSLATE_NOOP3(
                                                      "TestThread", "Glimo2", "device name"),
    &MakeSuite<Glimo2Suite>, &Glimo2Suite::UsbConnectionNames, &Glimo2Suite::SDKVersion, nullptr,
    &Glimo2Suite::CleanupSDK, "Glimo2:  " };

const std::vector<const InstrumentFamily*>& InstrumentModels::Families()
{
    // Stores the addresses of the constants above, the same ones the model rows use, so a family
    // can be recognised by comparing pointers. A family left out here is also left out of the
    // introductory test's version list.
    static const std::vector<const InstrumentFamily*> families { &Orvo, &Travo, &Orvo3, &Travo3,
        &Strel, &Dablo, &Glimo2 };
    return families;
}

const std::vector<InstrumentModel>& InstrumentModels::Models()
{
    // Several models may share a family: Vesk uses Orvo's family and start slots, and a table
    // carrying its instrument differs from the plain table in type, name and picture. The last
    // four fields are test, emergencyRestore, whiteTransfer and lampTest. They have the same
    // pointer type, so a swapped pair would still compile; Travo's row, for example, sets the
    // first and third and leaves the other two null.
    static const std::vector<InstrumentModel> models {
        { cUSB_Orvo, "Orvo", QT_TRANSLATE_NOOP("DeviceManager", "Orvo"), &Orvo, "DL_Orvo2.png",
            &TestThread::StartTestOrvo, &TestThread::StartEmergencyRestoreOrvo, nullptr,
            &TestThread::StartOrvoLongTermLampTest },
        { cUSB_Vesk, "Vesk", QT_TRANSLATE_NOOP("DeviceManager", "Vesk"), &Orvo, "DL_Orvo2.png",
            &TestThread::StartTestOrvo, &TestThread::StartEmergencyRestoreOrvo, nullptr,
            &TestThread::StartOrvoLongTermLampTest },
        { cUSB_Travo, "Travo", QT_TRANSLATE_NOOP("DeviceManager", "Travo"), &Travo, "DL_Travo2.png",
            &TestThread::StartTestTravo, nullptr, &TestThread::StartTravoWhiteTransfer, nullptr },
        { cUSB_TravoWithOrvo, "Travo carrying an Orvo", QT_TRANSLATE_NOOP("DeviceManager", "Travo"),
            &Travo, "DL_Travo2_Orvo2.png", &TestThread::StartTestTravo, nullptr,
            &TestThread::StartTravoWhiteTransfer, nullptr },
        { cUSB_Dablo, "Dablo", QT_TRANSLATE_NOOP("DeviceManager", "Dablo"), &Dablo,
            "DL_DabloBlack.png", &TestThread::StartTestDablo, nullptr, nullptr, nullptr },
        { cUSB_Strel, "Strel", QT_TRANSLATE_NOOP("DeviceManager", "Strel"), &Strel, "DL_Strel.png",
            &TestThread::StartTestStrel, nullptr, nullptr, nullptr },
        { cUSB_Glimo2, "Glimo", QT_TRANSLATE_NOOP("DeviceManager", "Glimo"), &Glimo2,
            "DL_Glimo2.png", &TestThread::StartTestGlimo2, nullptr, nullptr, nullptr },
        { cUSB_Orvo3, "Orvo3", QT_TRANSLATE_NOOP("DeviceManager", "Orvo3"), &Orvo3, "DL_Orvo3.png",
            &TestThread::StartTestOrvo3, nullptr, nullptr, nullptr },
        { cUSB_Travo3, "Travo3", QT_TRANSLATE_NOOP("DeviceManager", "Travo3"), &Travo3,
            "DL_Travo2.png", &TestThread::StartTestTravo3, nullptr, nullptr, nullptr },
        { cUSB_Travo3WithOrvo3, "Travo3 carrying an Orvo3",
            QT_TRANSLATE_NOOP("DeviceManager", "Travo3"), &Travo3, "DL_Travo2_Orvo2.png",
            &TestThread::StartTestTravo3, nullptr, nullptr, nullptr },
    };
    return models;
}

// Returns the first row with the type, so a second row with the same type would never be found.
// The pointer leads into the static table, which does not change once built, so callers may keep
// it and must not delete it.
const InstrumentModel* InstrumentModels::Find(int xDeviceType)
{
    for (const InstrumentModel& model : Models()) {
        if (model.deviceType == xDeviceType)
            return &model;
    }
    return nullptr;
}

void InstrumentModels::IntroduceFamilies()
{
    std::vector<TestIntro::SdkVersion> versions;
    // Passes the version function itself, not its result, so this loop asks no SDK for its
    // version. The name goes over untranslated.
    for (const InstrumentFamily* family : Families())
        versions.push_back({ family->name.source, family->sdkVersion });
    TestIntro::SetSdkVersions(versions);
}

void InstrumentModels::Register()
{
    for (const InstrumentModel& model : Models()) {
        // Done before the USB check, so that models without a USB identity get their description
        // too.
        DeviceManager::RegisterDescription(model.deviceType, model.description);
        // The holder registers in its constructor; the merged entries of a table carrying its
        // spectrophotometer have no USB identity.
        const USBIdentifier id = IdentifierOfType(model.deviceType);
        // A vendor id of 0 marks a type without an identity, as for cUSB_TravoWithOrvo;
        // registering it would add a meaningless identifier.
        if (id.vendorId != 0)
            USBDeviceIDHolder(model.deviceType, id.vendorId, id.productId);
    }
}
