#pragma once

#include "Glimo2/Glimo2.h"
#include "Glimo2/Glimo2Suite.h"
#include "Sdk/Cadro/CadroControl.h"
#include "Support/SuiteBench.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <memory>
#include <vector>

// The smallest world in which Glimo tests run as in the program: one colorimeter of the given
// serial on the simulated bus (the only one; the serial makes its version and edition), under a
// window that stands in for the main window.
class GlimoBench : public QuillonTest::SuiteBench<Glimo2Suite>
{
public:
    // A version 2, a version 1, a Glimo Nimo of version 1.
    static constexpr const char* VersionTwo = "7000031";
    static constexpr const char* VersionOne = "7000035";
    static constexpr const char* NimoVersionOne = "7000038";

    static SimulatedBus& Bus()
    {
        static SimulatedBus bus;
        return bus;
    }
    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Cadro::Control(); }

    explicit GlimoBench(const QString& serial = VersionTwo)
    {
        Bus().Clear();
        mPath
            = Bus().AddInstrument(Korvel::Utilities::USB::cUSB_Glimo2, "1-1", Bus().Root(), serial);
        Control().Reset();
    }

    QString Path() const { return mPath; }

    // A suite of the given tests only, with a closed colorimeter as the suite makes it.
    void Start(std::vector<Factory> factories)
    {
        SuiteBench::Start(std::move(factories), mPath,
            [](Selected& suite) { suite.SetGlimo2(std::make_shared<Glimo2>()); });
    }

private:
    QString mPath;
};
