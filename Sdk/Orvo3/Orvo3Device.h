#pragma once

#include <QString>

// What a handle of the simulated SDK stands for: the USB device at a path, a standalone Orvo3 or
// a Travo3 table (with the Orvo3 on its hub, if any). The instruments' state lives in the
// simulator, so a handle stays valid whatever happens on the bus.
struct ORVO3_Device_
{
    QString path;
    bool table = false;
};
