#include "Orvo/NyvelSuite.h"

#include "Orvo/NyvelTestButton.h"
#include "Orvo/NyvelTestEmission.h"
#include "Orvo/NyvelTestInfo.h"
#include "Orvo/NyvelTestNoise.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/NyvelTestReflectance.h"
#include "Orvo/NyvelTestZebra.h"
#include "Tests/TestIntro.h"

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
