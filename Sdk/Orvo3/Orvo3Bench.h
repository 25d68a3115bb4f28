#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/HandheldBench.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo3/Orvo3Device.h"
#include "Sdk/Orvo3/Orvo3Instrument.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Utilities/USB/USBDeviceType.h"

#include <QString>

#include <memory>

namespace Korvel::Sdk::Orvo3 {

// What the shared bench needs of the Orvo3s and Travo3 tables.
struct Orvo3BenchTraits
{
    using Device = ORVO3_Device_;
    using Instrument = Orvo3Instrument;
    static constexpr int cHandheldTypes[] = { Utilities::USB::cUSB_Orvo3 };
    static constexpr int cTableType = Utilities::USB::cUSB_Travo3;
    static constexpr unsigned int cAttached = ORVO3_EventAttached;
    static constexpr unsigned int cDisconnected = ORVO3_EventDisconnected;
    static constexpr unsigned int cTableAttached = ORVO3_EventTableAttached;
    static constexpr unsigned int cTableDisconnected = ORVO3_EventTableDisconnected;
    static constexpr bool cListedByPath = false;
    // A table's handle shows a table only while it is on the bus.
    static constexpr bool cKeepsLeftTable = false;
    static std::unique_ptr<Orvo3Instrument> Make(
        const Bench::UsbInstrument& usb, const Bench::BenchControl& control)
    {
        return std::make_unique<Orvo3Instrument>(usb, control);
    }
    static void Seat(Orvo3Instrument&, const QString&) { }
};

// Where the simulated Orvo3s and Travo3 tables are. An Orvo3 sits on the table on its hub,
// unless the knob cKnobPlacement of its path says otherwise.
class Orvo3Bench : public Bench::HandheldBench<Orvo3BenchTraits>
{
public:
    using HandheldBench::HandheldBench;
};

} // namespace Korvel::Sdk::Orvo3
