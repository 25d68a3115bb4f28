#pragma once

#include "Orvo3/Orvo3Dialog.h"
#include "Travo3/Travo3Table.h"
#include "Travo3/Travo3TestOpen.h"
#include "Travo3Bench.h"

// The Travo3's side of the rows both table families share: its table traits and bench, the
// sheet, the open test, the SDK's prefix, and the texts that name the table and the Orvo3.
struct Travo3Rig : Travo3Table
{
    using Bench = Travo3Bench;
    using Sheet = Orvo3Dialog;
    using Open = Travo3TestOpen;
    static constexpr const char* Sdk = "ORVO3_";
    static constexpr const char* cTableName = "Travo 3";
    static constexpr const char* cInstrument = "Orvo3";
    static constexpr const char* cOrvoSerial = Travo3Place::cOrvoSerial;
    static constexpr const char* cTableSerial = Travo3Place::cTableSerial;
    static constexpr const char* cDisconnectedText = "Orvo 3 disconnected";
    static constexpr const char* cMountTitle = "Mount Orvo 3 on Travo 3";
    static constexpr const char* cOpenTitle = "Open Orvo 3";
    static constexpr const char* cNotMountedUser = "Orvo 3 not mounted properly on Travo 3";
    static constexpr const char* cNotMountedDeveloper = "Orvo 3 not mounted properly on Orvo3Travo";
    // The SDK's own text for a table without an Orvo3.
    static constexpr const char* cNoneMounted = "No Orvo3 mounted on the table";
    static constexpr const char* cObstacleTip
        = "Please make sure that no objects are leaning or resting on the Travo 3 table.";
    static constexpr const char* cMountingTip
        = "Please make sure that the Orvo 3 is correctly mounted on the Travo 3 table.";
    static constexpr const char* cReconnectTip = "Please disconnect the instrument, reconnect it";
};
