#pragma once

#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/TableBench.h"
#include "Travo/TravoSuite.h"
#include "Travo/TravoTable.h"

// The Travo's place on the bench: a Travo table and Orvos.
struct TravoPlace
{
    using TableSuite = TravoSuite;
    using Table = TravoTable;
    static constexpr int cTableType = 3;
    static constexpr int cInstrumentType = 1;
    static constexpr const char* cTableSerial = "2000456";
    static constexpr const char* cOrvoSerial = "1000123";
    static constexpr const char* cStandaloneSerial = "1000124";

    static Korvel::Sdk::Bench::BenchControl& Control() { return Korvel::Sdk::Orvo::Control(); }
    static void Reset()
    {
        NYVEL_RegisterDeviceEventHandler(nullptr, nullptr);
        NYVEL_SetGlobalOption("Reset", "All");
    }
};

// The world in which the Travo tests run as in the program.
class TravoBench : public QuillonTest::TableBench<TravoPlace>
{
public:
    using TableBench::TableBench;
};
