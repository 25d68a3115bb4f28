#pragma once

#include "Measure.h"

// The device-data container's pack into a log block and parse back, and its key derivation.
void AddContainerRows(BenchTable& table, const BenchSettings& settings);
