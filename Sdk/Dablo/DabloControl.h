#pragma once

#include "Sdk/Bench/BenchControl.h"

namespace Korvel::Sdk::Dablo {

// The control interface of the simulated Dablo, for tests. The SDK has no device handle: every
// call is recorded under BenchControl::cGlobal; an option set for the instrument's sysfs path
// wins over one set for cGlobal.
Bench::BenchControl& Control();

} // namespace Korvel::Sdk::Dablo
