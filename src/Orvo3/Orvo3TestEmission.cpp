/*
 * Gives the Orvo3 its emission test by composition: the shared HandheldEmission receives this test
 * and its translated texts at construction, and creating steps, allowing a retry and tearing down
 * are all forwarded to it.
 */
#include "Orvo3/Orvo3TestEmission.h"

Orvo3TestEmission::Orvo3TestEmission(Orvo3Suite* suite)
    : Orvo3SingleTest(tr("Emission test"), QStringLiteral("Emission test"), suite)
    , mEmission(*this,
          { tr("Emission calibration"), tr("Prepare the instrument for emission measurement"),
              tr(": "), tr("Skipped"),
              tr("Check if the Orvo 3 is positioned properly on the white "
                 "tile!\nIs the protection slider of the white tile open?") })
{
}

Orvo3TestEmission::~Orvo3TestEmission() = default;

bool Orvo3TestEmission::AllowsRetry() const
{
    return mEmission.AllowsRetry();
}

void Orvo3TestEmission::CreateTests()
{
    mEmission.CreateTests();
}

void Orvo3TestEmission::TearDown()
{
    mEmission.TearDown();
}
