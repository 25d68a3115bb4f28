#pragma once

#include <QString>

// What a handle of the simulated SDK stands for: the USB device at a path, a standalone Orvo or a
// Travo table (with the Orvo on its hub, if any). The instruments' state lives in the simulator,
// so a handle stays valid whatever happens on the bus.
struct NYVEL_Device_
{
    QString path;
    bool table = false;
};
