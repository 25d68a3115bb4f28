#pragma once

#include "Orvo3/Orvo3Dialog.h"
#include "Orvo3TestBench.h"
#include "Utilities/USB/USBDeviceType.h"

#include <QString>

// The Orvo3's side of the rows both handheld families share: its bench and sheet, its SDK's
// prefix, its disconnection text, and the instruments on the bus.
struct Orvo3Rig
{
    using Bench = Orvo3TestBench;
    using Dialog = Orvo3Dialog;
    static constexpr const char* Sdk = "ORVO3_";
    static constexpr const char* Disconnected = "Orvo 3 disconnected";

    static QString Path() { return Orvo3TestBench::Orvo3Path(); }
    // Another Orvo3 on the bus.
    static QString AddInstrument(const QString& name, const QString& serial)
    {
        return Orvo3TestBench::Bus().AddInstrument(
            Korvel::Utilities::USB::cUSB_Orvo3, name, Orvo3TestBench::Bus().Root(), serial);
    }
};
