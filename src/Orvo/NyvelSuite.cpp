#include "Orvo/NyvelSuite.h"

#include "Orvo/NyvelTestButton.h"
#include "Orvo/NyvelTestEmission.h"
#include "Orvo/NyvelTestInfo.h"
#include "Orvo/NyvelTestNoise.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/NyvelTestReflectance.h"
#include "Orvo/NyvelTestZebra.h"
#include "Tests/TestIntro.h"
#include "Utilities/USB/USBDeviceIDHolder.h"
#include "Utilities/USB/USBDeviceType.h"
#include "Utilities/USB/USBIdentifiers.h"

namespace {

using Korvel::Utilities::USB::cUSB_Orvo;
using Korvel::Utilities::USB::cUSB_Travo;
using Korvel::Utilities::USB::cUSB_Vesk;
using Korvel::Utilities::USB::IdentifierOfType;
using Korvel::Utilities::USB::USBDeviceIDHolder;

USBDeviceIDHolder sUSBDeviceIDHolder_cUSB_Orvo(
    cUSB_Orvo, IdentifierOfType(cUSB_Orvo).vendorId, IdentifierOfType(cUSB_Orvo).productId);
USBDeviceIDHolder sUSBDeviceIDHolder_cUSB_Vesk(
    cUSB_Vesk, IdentifierOfType(cUSB_Vesk).vendorId, IdentifierOfType(cUSB_Vesk).productId);
USBDeviceIDHolder sUSBDeviceIDHolder_cUSB_Travo(
    cUSB_Travo, IdentifierOfType(cUSB_Travo).vendorId, IdentifierOfType(cUSB_Travo).productId);

} // namespace

NyvelSuite::NyvelSuite(QWidget* parent, const QString& path)
    : HandheldSuite(tr("Orvo Tests"), QStringLiteral("Orvo Tests"), tr("Orvo"), parent, path)
{
}

NyvelSuite::NyvelSuite(
    const QString& userName, const QString& developerName, QWidget* parent, const QString& path)
    : HandheldSuite(userName, developerName, tr("Orvo"), parent, path)
{
}

void NyvelSuite::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    // The Orvo tests join here in run order as they are built.
    AddTest(std::make_shared<NyvelTestOpen>(this));
    AddTest(std::make_shared<NyvelTestInfo>(this));
    AddTest(std::make_shared<NyvelTestButton>(this));
    AddTest(std::make_shared<NyvelTestEmission>(this));
    // The button once more, after the emission test.
    AddTest(std::make_shared<NyvelTestButton>(this));
    AddTest(std::make_shared<NyvelTestNoise>(this));
    AddTest(std::make_shared<NyvelTestReflectance>(this));
    AddTest(std::make_shared<NyvelTestZebra>(this));
}

void NyvelSuite::InitializeSDK()
{
    NYVEL_SetGlobalOption("Reset", "All");
    NYVEL_RegisterTableExtensions();
}
