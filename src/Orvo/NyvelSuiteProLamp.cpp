/*
 * Replaces the base's SetupSuite without calling it, so the emission, noise, reflectance and zebra
 * tests of the full Orvo suite do not run here.
 */
#include "Orvo/NyvelSuiteProLamp.h"

#include "Orvo/NyvelTestButton.h"
#include "Orvo/NyvelTestInfo.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/OrvoTestLamp.h"
#include "Tests/TestIntro.h"

NyvelSuiteProLamp::NyvelSuiteProLamp(QWidget* parent, const QString& path)
    : NyvelSuite(
        tr("Orvo long-term lamp test"), QStringLiteral("Orvo long-term lamp test"), parent, path)
{
}

void NyvelSuiteProLamp::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<NyvelTestOpen>(this));
    AddTest(std::make_shared<NyvelTestInfo>(this));
    AddTest(std::make_shared<NyvelTestButton>(this));
    // Added last, so the instrument's basic checks come before the long run.
    AddTest(std::make_shared<OrvoTestLamp>(this));
}
