#pragma once

#include "Dablo/DabloSuite.h"
#include "Sdk/Dablo/DabloControl.h"
#include "Sdk/Dablo/DabloSDK.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/SuiteBench.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

// The Dablo tests' bench: one Dablo of the white edition on the simulated bus (made once per
// test program), its dial at the calibration position and the SDK's options reset.
class DabloBench : public QuillonTest::SuiteBench<DabloSuite>
{
public:
    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static QString DabloPath()
    {
        static const QString path = Bus().AddInstrument(
            Korvel::Utilities::USB::cUSB_Dablo, "1-1", Bus().Root(), "5000124");
        return path;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Dablo::Control(); }

    DabloBench()
    {
        DabloPath();
        Control().Reset();
        DABLO_SetOption("Reset", "All");
        Korvel::Sdk::Dablo::ReleaseButton(DabloPath());
        Korvel::Sdk::Dablo::TurnDial(DabloPath(), 1);
    }

    // Starts a suite of the given tests on the runner.
    void Start(std::vector<Factory> factories)
    {
        SuiteBench::Start(std::move(factories), DabloPath());
    }
};
