/*
 * Gives TableTestMeasure its titles and three test names by position: calibration, spot, scan.
 */
#include "Travo3/Travo3TestMeasure.h"

Travo3TestMeasure::Travo3TestMeasure(Orvo3Suite* suite)
    : TableTestMeasure(tr("Travo 3 measure", "test suite name"), "Travo 3 measure", suite,
        { tr("Calibration test"), tr("Spot measurement test"), tr("Scan measurement test") })
{
}
