#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/TablePlacement.h"

namespace Korvel::Sdk::Orvo3 {

// The control interface of the simulated Orvo3 instruments and Travo3 tables, for tests. A
// standalone Orvo3 is addressed by its sysfs path, a table and the Orvo3 on it by the table's
// path (an option, result or knob set for the Orvo3's own path applies on the table too);
// BenchControl::cGlobal addresses the global options and the calls made without a device.
Bench::BenchControl& Control();
// The white base last stored in the Travo3 table at the path; empty when none was stored.
QVector<float> StoredWhiteBase(const QString& tablePath);

// Knobs the simulation reads (BenchControl::SetKnob), with their defaults:
// bool: whether the Orvo3 has the M3 filter head, and the ambient light head. By default both,
// except for an Orvo3 whose serial number begins with cStandardOnlySerialPrefix.
inline constexpr char cKnobM3Head[] = "M3Head";
inline constexpr char cKnobAmbientHead[] = "AmbientHead";
inline constexpr char cStandardOnlySerialPrefix[] = "39";
inline constexpr char cKnobCalibrationMilliseconds[] = "CalibrationMilliseconds"; // int 300
inline constexpr char cKnobMeasurementMilliseconds[] = "MeasurementMilliseconds"; // int 100
inline constexpr char cKnobLampDriftPerHour[] = "LampDriftPerHour"; // double 0.3 (L* per hour)
// double 1.0: the lamp's brightness; 0.3 makes the white tile read about L* 30.
inline constexpr char cKnobLampBrightness[] = "LampBrightness";
// double 0.0004: the spread of the white tile's readings; 0.02 makes them drift apart.
inline constexpr char cKnobReadingNoise[] = "ReadingNoise";
// QPoint (250, 299): where on the measuring dialog's window the Orvo3 hangs (the patch's centre).
inline constexpr char cKnobMeasuringSpot[] = "MeasuringSpot";
inline constexpr char cKnobMemorySize[] = "MemorySize"; // int 8192 (bytes of the memory image)
// A faulty instrument: the information record's memory size, and the memory read's count of
// bytes read, in place of the true ones (unset: the true ones).
inline constexpr char cKnobReportedMemorySize[] = "ReportedMemorySize"; // uint
inline constexpr char cKnobReportedBytesRead[] = "ReportedBytesRead"; // uint
// QString, of an Orvo3: the path of the table it sits on, or cStandalone; by default the table
// on its hub. The hands set it when they mount an Orvo3.
inline constexpr const char* cKnobPlacement = Bench::TablePlacement::cKnob;
inline constexpr const char* cStandalone = Bench::TablePlacement::cStandalone;
// Of a table: Bench::ScanningTable::StopOffsetKnob(target), a QPointF, makes the carriage stop
// that far off the target.

} // namespace Korvel::Sdk::Orvo3
