#pragma once

#include "Sdk/Bench/BenchControl.h"

namespace Korvel::Sdk::Cadro {

// The control interface of the simulated colorimeter, for tests. The SDK has no device handle:
// every call is recorded under BenchControl::cGlobal as "function(arguments)" (an access code
// never), and so are injected results; the code is taken as a signed 32-bit number:
// SetResult(cGlobal, "cadroAutoMeasureYxy", std::uint32_t(-5)). Knobs and scripted
// measurements ("Yxy": Y, x, y) are set for the instrument's sysfs path.
//
// The serial decides which instrument answers, by its last digit: 0 to 4 a version 2, 5 to 7 a
// version 1, 8 a Glimo Nimo of version 1, 9 a Glimo Nimo of version 2. A version 1 calibrates
// its dark current (function 1); a version 2 measures a CRT's refresh rate (function 3) and
// ambient light (function 4).
Bench::BenchControl& Control();

// Knobs the simulation reads, with their defaults:
inline constexpr char cKnobEdition[] = "Edition"; // by serial; "Nimo" takes only the Nimo code
inline constexpr char cKnobFunctions[] = "Functions"; // by serial: "1" or "3,4"
inline constexpr char cKnobFirmware[] = "Firmware"; // "1.07" or "2.10"
// QPoint (250, 299): where on the measuring dialog's window the colorimeter hangs.
inline constexpr char cKnobMeasuringSpot[] = "MeasuringSpot";
inline constexpr char cKnobRefreshRate[] = "RefreshRate"; // int 85 (Hz) of a lit CRT
// bool false: light reaches the sensor, as when the colorimeter does not lie on a surface, so
// the dark-current calibration fails with cadroErrorSensorLight.
inline constexpr char cKnobSensorLight[] = "SensorLight";
inline constexpr char cKnobCalibrationMilliseconds[] = "CalibrationMilliseconds"; // int 300
inline constexpr char cKnobMeasurementMilliseconds[] = "MeasurementMilliseconds"; // int 100

// Kind of SetNextMeasurements: Y, x, y that the next measurements answer in place of the screen.
inline constexpr char cYxyKind[] = "Yxy";
// Option (SetOption under cGlobal): the toolkit revision text in place of the simulated one.
inline constexpr char cOptionToolkitRev[] = "ToolkitRev";

} // namespace Korvel::Sdk::Cadro
