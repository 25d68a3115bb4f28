#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/TablePlacement.h"

namespace Korvel::Sdk::Orvo {

// The control interface of the simulated Orvo instruments and Travo tables, for tests. Paths
// are the instruments' sysfs paths; an Orvo mounted on a table is addressed by its own path.
Bench::BenchControl& Control();

// Knobs the simulation reads (BenchControl::SetKnob), with their defaults:
inline constexpr char cKnobLampRestore[] = "LampRestore"; // bool false: calibrations under
                                                          // "PrecisionCalibration" report event 3
inline constexpr char cKnobCalibrationMilliseconds[] = "CalibrationMilliseconds"; // int 300
inline constexpr char cKnobMeasurementMilliseconds[] = "MeasurementMilliseconds"; // int 100
inline constexpr char cKnobLampDriftPerHour[] = "LampDriftPerHour"; // double 0.3 (L* per hour)
inline constexpr char cKnobRulerDistance[] = "RulerDistance"; // double 0.45 (metres scanned)
// QPoint (250, 299): where on the measuring dialog's window the Orvo hangs (the patch's centre).
inline constexpr char cKnobMeasuringSpot[] = "MeasuringSpot";
inline constexpr char cKnobMemorySize[] = "MemorySize"; // int 8192 (bytes of the memory image)
// QString, of an Orvo: the path of the table it sits on, or cStandalone; by default the table
// on its hub. The hands set it when they mount an Orvo.
inline constexpr const char* cKnobPlacement = Bench::TablePlacement::cKnob;
inline constexpr const char* cStandalone = Bench::TablePlacement::cStandalone;
// A faulty instrument: the information record's memory size, and the memory read's count of
// bytes read, in place of the true ones (unset: the true ones).
inline constexpr char cKnobReportedMemorySize[] = "ReportedMemorySize"; // uint
inline constexpr char cKnobReportedBytesRead[] = "ReportedBytesRead"; // uint
// The raw measurement's count of ruler positions written, in place of the true one.
inline constexpr char cKnobReportedPositions[] = "ReportedPositions"; // uint
// bool false: an option value set by the test fills the reader's buffer without the
// terminating zero, as far as it goes.
inline constexpr char cKnobUnterminatedOptions[] = "UnterminatedOptions";

// Kind of SetNextMeasurements, of a table: the positions (x, y) that the next NYVEL_GetPosition
// calls read back in place of where the table stands.
inline constexpr char cTablePositionKind[] = "TablePosition";

} // namespace Korvel::Sdk::Orvo
