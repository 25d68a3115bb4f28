#pragma once

#include "Sdk/Orvo3/Orvo3Control.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Support/TableBench.h"
#include "Travo3/Travo3Suite.h"
#include "Travo3/Travo3Table.h"
#include "Utilities/USB/USBDeviceType.h"

// The Travo3's place on the bench: a Travo3 table and Orvo3s.
struct Travo3Place
{
    using TableSuite = Travo3Suite;
    using Table = Travo3Table;
    static constexpr int cTableType = Korvel::Utilities::USB::cUSB_Travo3;
    static constexpr int cInstrumentType = Korvel::Utilities::USB::cUSB_Orvo3;
    static constexpr const char* cTableSerial = "4000321";
    static constexpr const char* cOrvoSerial = "3000789";
    static constexpr const char* cStandaloneSerial = "3000790";

    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo3::Control(); }
    static void Reset()
    {
        ORVO3_RegisterDeviceEventHandler(nullptr, nullptr);
        Orvo3Suite::InitializeSDK();
    }
};

// The world in which the Travo3 tests run as in the program.
class Travo3Bench : public QuillonTest::TableBench<Travo3Place>
{
public:
    using TableBench::TableBench;
};
