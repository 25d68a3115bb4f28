#pragma once

#include "Sdk/Bench/BenchControl.h"

namespace Korvel::Sdk::Cadro {

// The control interface of the simulated colorimeter, for tests. The SDK has no device handle:
// every call is recorded under BenchControl::cGlobal, and so are injected results (the code is
// taken as a signed 32-bit number: SetResult(cGlobal, "cadroAutoMeasureYxy", uint32_t(-5))).
// Knobs and measurements ("Yxy": Y, x, y) are set for the instrument's sysfs path.
Bench::BenchControl& Control();

// Knobs the simulation reads, with their defaults:
inline constexpr char cKnobEdition[] = "Edition"; // "Standard"; "Nimo" takes only the Nimo code
inline constexpr char cKnobFunctions[] = "Functions"; // "1,3,4": the functions it supports
inline constexpr char cKnobFirmware[] = "Firmware"; // "2.10"
inline constexpr char cKnobRefreshRate[] = "RefreshRate"; // int 60 (Hz)

} // namespace Korvel::Sdk::Cadro
