#pragma once

#include "Sdk/Strel/StrelControl.h"
#include "Sdk/Strel/StrelSDK.h"
#include "Strel/StrelSuite.h"
#include "Support/SuiteBench.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <memory>
#include <vector>

// The smallest world in which Strel tests run as in the program: one chart reader on the
// simulated bus (made once per test program), empty and with its settings reset, under a window
// that stands in for the main window.
class StrelBench : public QuillonTest::SuiteBench<StrelSuite>
{
public:
    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static QString StrelPath()
    {
        static const QString path = Bus().AddInstrument(
            Korvel::Utilities::USB::cUSB_Strel, "1-1", Bus().Root(), "1000601");
        return path;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Strel::Control(); }

    StrelBench()
    {
        StrelPath();
        Control().Reset();
        STREL_MoveHome();
        STREL_SetOption("Reset", "All");
        Control().ClearCalls(Korvel::Sdk::Bench::BenchControl::cGlobal);
    }

    // Sets the option for the bench's chart reader, whatever it would answer.
    static void SetOption(const QString& key, const QString& value)
    {
        Control().SetOption(StrelPath(), key, value);
    }

    void Start(std::vector<Factory> factories)
    {
        SuiteBench::Start(std::move(factories), StrelPath());
    }
};
