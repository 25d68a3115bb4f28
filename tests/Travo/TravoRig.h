#pragma once

#include "Orvo/NyvelDialog.h"
#include "Travo/TravoTable.h"
#include "Travo/TravoTestOpen.h"
#include "TravoBench.h"

// The Travo's side of the rows both table families share: its table traits and bench, the
// sheet, the open test, the SDK's prefix, and the texts that name the table and the Orvo.
struct TravoRig : TravoTable
{
    using Bench = TravoBench;
    using Sheet = NyvelDialog;
    using Open = TravoTestOpen;
    static constexpr const char* Sdk = "NYVEL_";
    static constexpr const char* cTableName = "Travo";
    static constexpr const char* cInstrument = "Orvo";
    static constexpr const char* cOrvoSerial = TravoPlace::cOrvoSerial;
    static constexpr const char* cTableSerial = TravoPlace::cTableSerial;
    static constexpr const char* cDisconnectedText = "Orvo disconnected";
    static constexpr const char* cMountTitle = "Mount Orvo on Travo";
    static constexpr const char* cOpenTitle = "Open Orvo";
    static constexpr const char* cNotMountedUser = "Orvo not mounted properly on Travo";
    static constexpr const char* cNotMountedDeveloper = "Orvo not mounted properly on Travo";
    // The SDK's own text for a table without an Orvo.
    static constexpr const char* cNoneMounted = "No Orvo mounted on the table";
    static constexpr const char* cObstacleTip
        = "Please make sure that no objects are leaning or resting on the Travo table.";
    static constexpr const char* cMountingTip
        = "Please make sure that the Orvo is correctly mounted on the Travo table.";
    static constexpr const char* cReconnectTip = "Please disconnect the instrument, reconnect it";
};
