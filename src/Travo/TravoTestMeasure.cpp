/*
 * Gives TableTestMeasure its title and the labels of the calibration, spot and scan steps.
 */
#include "Travo/TravoTestMeasure.h"

TravoTestMeasure::TravoTestMeasure(NyvelSuite* suite)
    : TableTestMeasure(tr("Travo measure", "test suite name"), "Travo measure", suite,
        { tr("Calibration test"), tr("Spot measurement test"), tr("Scan measurement test") })
{
}
