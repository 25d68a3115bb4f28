#pragma once

#include "Orvo3/Orvo3Suite.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Support/SuiteBench.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

// The smallest world in which Orvo3 tests run as in the program: an Orvo3 with all its heads and
// one with its standard head only on the simulated bus (made once per test program), with the
// window and runner of the shared bench. The button test's 60 seconds take 0.6.
class Orvo3TestBench : public QuillonTest::SuiteBench<Orvo3Suite>
{
public:
    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static QString Orvo3Path()
    {
        static const QString path = Bus().AddInstrument(
            Korvel::Utilities::USB::cUSB_Orvo3, "1-1", Bus().Root(), "3100217");
        return path;
    }
    // Its serial number makes it an Orvo3 without the M3 and ambient light heads.
    static QString StandardOnlyPath()
    {
        static const QString path = Bus().AddInstrument(
            Korvel::Utilities::USB::cUSB_Orvo3, "1-2", Bus().Root(), "3900042");
        return path;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo3::Control(); }

    Orvo3TestBench()
    {
        Orvo3Path();
        StandardOnlyPath();
        ORVO3_RegisterDeviceEventHandler(nullptr, nullptr);
        ORVO3_SetGlobalOption("Reset", "All");
        Control().Reset();
    }

    void Start(std::vector<Factory> factories, const QString& path = Orvo3Path())
    {
        SuiteBench::Start(std::move(factories), path);
    }
};
