/*
 * Gives the Glimo tests typed access to their suite and its colorimeter.
 */
#include "Glimo2/Glimo2SingleTest.h"

#include "Tests/CheckerException.h"

Glimo2SingleTest::Glimo2SingleTest(
    const QString& userName, const QString& developerName, Glimo2Suite* suite)
    : SingleTest(userName, developerName, suite)
{
}

// Null when the suite is of another type; GetGlimo2 passes that on as an empty pointer,
// RequireGlimo2 as an exception.
Glimo2Suite* Glimo2SingleTest::GetParentSuite() const
{
    return dynamic_cast<Glimo2Suite*>(SingleTest::GetParentSuite());
}

std::shared_ptr<Glimo2> Glimo2SingleTest::GetGlimo2() const
{
    Glimo2Suite* suite = GetParentSuite();
    return suite ? suite->GetGlimo2() : nullptr;
}

std::shared_ptr<Glimo2> Glimo2SingleTest::RequireGlimo2() const
{
    std::shared_ptr<Glimo2> glimo = GetGlimo2();
    if (!glimo)
        throw CheckerException("no Glimo2 in the suite");
    return glimo;
}
