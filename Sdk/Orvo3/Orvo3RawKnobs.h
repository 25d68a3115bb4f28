#pragma once

namespace Korvel::Sdk::Orvo3 {

// Knobs of the simulated Orvo3's raw measurements, ruler scans and ambient light head
// (BenchControl::SetKnob, at the Orvo3's path), with their defaults. Counts are of the
// instrument's 16-bit converter.

// double, about 12000: how far the peak of the lit LED stands above the dark pixels, at the
// centre of its pixel window. "LedLevel" and the mode (1, 2, 4, 8, 16) sets one LED only.
inline constexpr char cKnobLedLevel[] = "LedLevel";
// int 600: the dark pixels' value. A multiple of six makes the program's dark level exact.
inline constexpr char cKnobDarkLevel[] = "DarkLevel";
// double, about 12: how far the unlit spectral pixels stand above the dark pixels.
inline constexpr char cKnobDarkOffset[] = "DarkOffset";
// double 2.5: the spread (standard deviation) of every reading from one measurement to the next.
inline constexpr char cKnobNoiseSpread[] = "NoiseSpread";
// int, about 44000 (3.3 V): the raw supply-voltage reading.
inline constexpr char cKnobSupplyReading[] = "SupplyReading";
// int, about 32000 (26 degrees): the raw thermistor reading.
inline constexpr char cKnobThermistorReading[] = "ThermistorReading";
// int: the raw reading of on-board sensor n (1 to 6), "SensorReading" and n; healthy defaults.
inline constexpr char cKnobSensorReading[] = "SensorReading";
// uint: a faulty instrument takes only this many measurements (when fewer than asked for).
inline constexpr char cKnobReportedRawCount[] = "ReportedRawCount";
// uint: a faulty instrument reports this many ruler positions, in place of those it wrote.
inline constexpr char cKnobReportedPositions[] = "ReportedPositions";
// double 0.45: metres the hands slide the Orvo3 along the ruler, and back.
inline constexpr char cKnobRulerDistance[] = "RulerDistance";
// double, about 400: the lux the ambient light head sees; 0.05 is a dark room.
inline constexpr char cKnobAmbientLux[] = "AmbientLux";

// What the simulated Orvo3 records of each raw-measurement request (BenchControl::Calls), for
// tests to read back: "ORVO3_RawRequest(" and the fields as "name=value", separated by ", ".
inline constexpr char cRawRequestCall[] = "ORVO3_RawRequest";

} // namespace Korvel::Sdk::Orvo3
