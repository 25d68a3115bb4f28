#pragma once

#include "Orvo3/Orvo3Handheld.h"
#include "Tests/HandheldEmission.h"

// The Orvo3's screen test: calibrated for emission on its white tile, the instrument measures
// six colour patches that the emission sheet shows under it, and the shared colour check
// judges them.
class Orvo3TestEmission : public Orvo3SingleTest
{
    Q_OBJECT

public:
    explicit Orvo3TestEmission(Orvo3Suite* suite);
    ~Orvo3TestEmission() override;

    bool AllowsRetry() const override;
    void CreateTests() override;
    void TearDown() override;

private:
    HandheldEmission<Orvo3Handheld> mEmission;
};
