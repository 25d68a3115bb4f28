/*
 * Builds a short test list that ends in the long-term lamp test, with the open, information and
 * button tests ahead of it. The device lookup by path and the closing stay in Orvo3Suite; only the
 * titles and the list differ.
 */
#include "Orvo3/Orvo3SuiteProLamp.h"

#include "Orvo3/Orvo3TestButton.h"
#include "Orvo3/Orvo3TestInfo.h"
#include "Orvo3/Orvo3TestLamp.h"
#include "Orvo3/Orvo3TestOpen.h"
#include "Tests/TestIntro.h"

Orvo3SuiteProLamp::Orvo3SuiteProLamp(QWidget* parent, const QString& path)
    : Orvo3Suite(tr("Orvo 3 long-term lamp test"), QStringLiteral("Orvo 3 long-term lamp test"),
        parent, path)
{
}

void Orvo3SuiteProLamp::SetupSuite()
{
    // The button test reads its title from the map when it is made.
    Orvo3TestButton::StoreTitles();
    AddTest(std::make_shared<TestIntro>(this));
    AddTest(std::make_shared<Orvo3TestOpen>(this));
    AddTest(std::make_shared<Orvo3TestInfo>(this));
    AddTest(std::make_shared<Orvo3TestButton>(this, Orvo3TestButton::TestType::Generic));
    AddTest(std::make_shared<Orvo3TestLamp>(this));
}
