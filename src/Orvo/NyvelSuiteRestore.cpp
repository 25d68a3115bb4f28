/*
 * Replaces the base's test list with a short one that puts the restore ahead of the open test,
 * where the other Orvo suites open the instrument first.
 */
#include "Orvo/NyvelSuiteRestore.h"

#include "Orvo/NyvelTestInfo.h"
#include "Orvo/NyvelTestOpen.h"
#include "Orvo/NyvelTestRestore.h"
#include "Tests/TestIntro.h"

NyvelSuiteRestore::NyvelSuiteRestore(QWidget* parent, const QString& path)
    : NyvelSuite(tr("Restore Orvo"), QStringLiteral("Restore Orvo"), parent, path)
{
}

void NyvelSuiteRestore::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<NyvelTestRestore>(this));
    AddTest(std::make_shared<NyvelTestOpen>(this));
    AddTest(std::make_shared<NyvelTestInfo>(this));
}
