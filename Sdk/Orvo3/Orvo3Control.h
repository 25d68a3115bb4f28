#pragma once

#include "Sdk/Bench/BenchControl.h"

namespace Korvel::Sdk::Orvo3 {

// The control interface of the simulated Orvo3 instruments and Travo3 tables, for tests. A
// standalone Orvo3 is addressed by its sysfs path, a table and the Orvo3 on it by the table's
// path (an option set for the Orvo3's own path applies on the table too); BenchControl::cGlobal
// addresses the global options and the calls made without a device.
Bench::BenchControl& Control();

} // namespace Korvel::Sdk::Orvo3
