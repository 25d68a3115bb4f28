#pragma once

#include "Sdk/Bench/BenchControl.h"

#include <QString>

namespace Korvel::Sdk::Dablo {

// The control interface of the simulated Dablo, for tests. The SDK has no device handle: every
// call is recorded, and injected results are taken, under BenchControl::cGlobal ("DABLO_Calibrate",
// "DABLO_SetOption:MeasurementMode", "WEMBA_Private:2"); an option set for the instrument's sysfs
// path wins over one set for cGlobal. Knobs and measurements are set for the instrument's path.
// FireEvent(path, message) reports a DABLO_DeviceMessage of that instrument.
Bench::BenchControl& Control();

// A user's hand on the instrument at the path; each reports its device message. Positions are
// those of the dial sheet: 0 down, 1 calibration, 2 projector, 3 ambient.
void PressButton(const QString& path);
void ReleaseButton(const QString& path);
// Pressed and released at once: a press too quick for a reading of the button to catch held.
void TapButton(const QString& path);
void TurnDial(const QString& path, int position);
// Where the instrument's dial stands now; -1 when it is not on the bus.
int DialPosition(const QString& path);

// Knobs the simulation reads, with their defaults:
// QString "Lirra" (black housing) or "Marro" (white); by default Lirra for an odd serial number.
inline constexpr char cKnobEdition[] = "Edition";
// QString: "AvailableMeasurementModes"; by default all four modes.
inline constexpr char cKnobModes[] = "MeasurementModes";
inline constexpr char cKnobDial[] = "Dial"; // int 1: where the dial stands when first seen
// Bench::cKnobMeasuringSpot, QPoint (250, 302): where on the emission sheet's window the Dablo
// hangs (the patch's centre).
using Bench::cKnobMeasuringSpot;
// The raw readouts: standard deviations of the dark pixels (double 0.7) and of the two dark
// reference values (double 2.0), the LED temperature at the start of a burst (int 1800) and how
// much it rises over a bright burst (int 60), and its noise (double 1.0).
inline constexpr char cKnobDarkNoise[] = "DarkNoise";
inline constexpr char cKnobReferenceNoise[] = "ReferenceNoise";
inline constexpr char cKnobLedTemperature[] = "LedTemperature";
inline constexpr char cKnobLedRise[] = "LedRise";
inline constexpr char cKnobLedNoise[] = "LedNoise";
// uint: rows a raw burst delivers, in place of those requested (unset: as requested).
inline constexpr char cKnobDeliveredRows[] = "DeliveredRows";
// QString: the chip identifier's bytes as "01-23456789abcdef", in place of the serial's.
inline constexpr char cKnobChipId[] = "ChipId";
// uint: samples a counted scan delivers, in place of the scan count.
inline constexpr char cKnobScanSamples[] = "ScanSamples";
// double 0.02: the standard deviation of L*, a* and b* between spot measurements.
inline constexpr char cKnobSpotNoise[] = "SpotNoise";

// Kind of SetNextMeasurements: the next spot or emission measurements, each taken once, in
// place of the simulated ones.
using Bench::cTriStimulusKind;

} // namespace Korvel::Sdk::Dablo
