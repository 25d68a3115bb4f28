#pragma once

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/HandheldBench.h"
#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo/NyvelDevice.h"
#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoInstrument.h"

#include <QString>

#include <memory>

namespace Korvel::Sdk::Orvo {

// What the shared bench needs of the Orvos and Travo tables.
struct OrvoBenchTraits
{
    using Device = NYVEL_Device_;
    using Instrument = OrvoInstrument;
    // The Orvo and the Vesk, on their own or on a Travo table.
    static constexpr int cHandheldTypes[] = { 1, 2 };
    static constexpr int cTableType = 3;
    static constexpr unsigned int cAttached = NYVEL_EVENT_ORVO_ATTACHED;
    static constexpr unsigned int cDisconnected = NYVEL_EVENT_ORVO_DISCONNECTED;
    static constexpr unsigned int cTableAttached = NYVEL_EVENT_TABLE_ATTACHED;
    static constexpr unsigned int cTableDisconnected = NYVEL_EVENT_TABLE_DISCONNECTED;
    static constexpr bool cListedByPath = true;
    // A table's handle keeps the table's last state after it left: the SDK knows where it was.
    static constexpr bool cKeepsLeftTable = true;
    static std::unique_ptr<OrvoInstrument> Make(
        const Bench::UsbInstrument& usb, const Bench::BenchControl&)
    {
        return std::make_unique<OrvoInstrument>(usb);
    }
    static void Seat(OrvoInstrument& orvo, const QString& tablePath) { orvo.SeatOn(tablePath); }
};

// Where the simulated Orvos and Travo tables are. An Orvo sits on the table on its hub, unless
// the knob cKnobPlacement of its path says otherwise.
class OrvoBench : public Bench::HandheldBench<OrvoBenchTraits>
{
public:
    using HandheldBench::HandheldBench;
};

} // namespace Korvel::Sdk::Orvo
