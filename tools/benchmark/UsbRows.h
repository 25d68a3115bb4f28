#pragma once

#include "Measure.h"

// The device manager on the simulated bus: enumerating instruments that are already connected,
// and one arriving while others are listed. Needs umockdev-wrapper; without it the rows are
// left out with a note.
void AddUsbRows(BenchTable& table, const BenchSettings& settings);
