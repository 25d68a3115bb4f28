#pragma once

#include "Glimo2/Glimo2Suite.h"
#include "Tests/SingleTest.h"

#include <memory>

class Glimo2;

// Base of the Glimo tests: the suite's colorimeter.
class Glimo2SingleTest : public SingleTest
{
    Q_OBJECT

public:
    Glimo2SingleTest(const QString& userName, const QString& developerName, Glimo2Suite* suite);

    Glimo2Suite* GetParentSuite() const override;
    std::shared_ptr<Glimo2> GetGlimo2() const;

protected:
    // The suite's colorimeter for a step; a step without one fails.
    std::shared_ptr<Glimo2> RequireGlimo2() const;
};
