#pragma once

#include "Orvo/NyvelDialog.h"
#include "OrvoBench.h"

#include <QString>

// The Orvo's side of the rows both handheld families share: its bench and sheet, its SDK's
// prefix, its disconnection text, and the instruments on the bus.
struct OrvoRig
{
    using Bench = OrvoBench;
    using Dialog = NyvelDialog;
    static constexpr const char* Sdk = "NYVEL_";
    static constexpr const char* Disconnected = "Orvo disconnected";

    static QString Path() { return OrvoBench::OrvoPath(); }
    // Another Orvo on the bus.
    static QString AddInstrument(const QString& name, const QString& serial)
    {
        return OrvoBench::Bus().AddInstrument(1, name, OrvoBench::Bus().Root(), serial);
    }
};
