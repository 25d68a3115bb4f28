/*
 * Builds the shortest list, an introduction followed by the open and information tests; device
 * lookup and closing come from Orvo3Suite.
 */
#include "Orvo3/Orvo3SuiteRestore.h"

#include "Orvo3/Orvo3TestInfo.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Tests/TestIntro.h"

Orvo3SuiteRestore::Orvo3SuiteRestore(QWidget* parent, const QString& path)
    : Orvo3Suite(tr("Restore Orvo 3"), QStringLiteral("Restore Orvo 3"), parent, path)
{
}

void Orvo3SuiteRestore::SetupSuite()
{
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<Orvo3TestOpen>(this));
    AddTest(std::make_shared<Orvo3TestInfo>(this));
}
