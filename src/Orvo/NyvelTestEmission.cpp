/*
 * Delegates the whole test to HandheldEmission, which gets this test and its translated texts at
 * construction; retry, steps and clean-up are forwarded to it.
 */
#include "Orvo/NyvelTestEmission.h"

// The texts are translated here so that tr looks them up in this class's context.
NyvelTestEmission::NyvelTestEmission(NyvelSuite* suite)
    : NyvelSingleTest(tr("Emission test"), QStringLiteral("Emission test"), suite)
    , mEmission(*this,
          { tr("Emission calibration"), tr("Prepare the instrument for emission measurement"),
              tr(": "), tr("Skipped"),
              tr("Check if the Orvo is positioned properly on the white tile!\nIs "
                 "the protection slider of the white tile open?") })
{
}

NyvelTestEmission::~NyvelTestEmission() = default;

bool NyvelTestEmission::AllowsRetry() const
{
    return mEmission.AllowsRetry();
}

void NyvelTestEmission::CreateTests()
{
    mEmission.CreateTests();
}

void NyvelTestEmission::TearDown()
{
    mEmission.TearDown();
}
