#pragma once

#include "Tests/InstrumentModels.h"

// The worker's start slot for what the window starts for an instrument model, from the table
// of models; null where nothing can be started for that model. The Service menu enables an
// entry only where its slot is not null.
class TestStartSlots
{
public:
    using StartSlot = InstrumentModel::StartSlot;

    static StartSlot Test(int xDeviceType);
    static StartSlot EmergencyRestore(int xDeviceType);
    static StartSlot WhiteTransfer(int xDeviceType);
    static StartSlot LampTest(int xDeviceType);
};
