#pragma once

#include "Measure.h"

// The runner's cost per step: a suite of passing steps on the worker thread, its log lines
// received by the logger on this thread, as in the main window.
void AddRunnerRows(BenchTable& table, const BenchSettings& settings);
