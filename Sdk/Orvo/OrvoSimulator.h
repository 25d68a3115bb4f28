#pragma once

#include "Sdk/Bench/HandheldFront.h"
#include "Sdk/Orvo/NyvelDevice.h"
#include "Sdk/Orvo/NyvelSDK.h"
#include "Sdk/Orvo/OrvoBench.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Sdk/Orvo/OrvoHands.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace Korvel::Sdk::Orvo {

// What the shared handheld front needs of the Orvo SDK.
struct OrvoFrontTraits
{
    using Device = NYVEL_Device_;
    using Bench = OrvoBench;
    using Hands = OrvoHands;
    using Handler = NYVEL_DeviceEventHandler;
    static constexpr const char* cPrefix = "NYVEL_";
    static constexpr const char* cTablePrefix = "NYVELT_";
    static constexpr const char* cSdkVersion = "5.4.2";
    static constexpr const char* cTableSdkVersion = "2.1.0";
    // The table options are there from the start.
    static constexpr bool cTableOptionsNeedExtensions = false;
    // Each event the program took in stands in the device's calls.
    static constexpr bool cRecordsEvents = true;
    static constexpr std::uint32_t cOk = NYVEL_OK;
    static constexpr std::uint32_t cInvalidArgument = NYVEL_ERR_INVALID_ARGUMENT;
    static constexpr std::uint32_t cNoData = NYVEL_ERR_NO_DATA;
    static constexpr int cSpectrumValues = NYVEL_SPECTRUM_VALUES;
    static constexpr std::uint32_t cConnected = NYVEL_STATUS_CONNECTED;
    static constexpr std::uint32_t cOpen = NYVEL_STATUS_OPEN;
    static constexpr std::uint32_t cTable = NYVEL_STATUS_TABLE;
    static constexpr const char* cKnobSpot = cKnobMeasuringSpot;
    static constexpr const char* cKnobDuration = cKnobMeasurementMilliseconds;
    static constexpr const char* cKnobMemorySize = Orvo::cKnobMemorySize;
    static constexpr const char* cKnobReportedMemorySize = Orvo::cKnobReportedMemorySize;
    static constexpr const char* cKnobReportedBytesRead = Orvo::cKnobReportedBytesRead;
    static constexpr std::uint32_t cTableOpen = NYVEL_STATUS_TABLE_OPEN;
    static QString Text(const char* text) { return QString::fromLatin1(text); }
    static QByteArray Bytes(const QString& text) { return text.toLatin1(); }
    static constexpr std::uint32_t cBadBuffer = NYVEL_ERR_BAD_BUFFER;
};

// The simulated Orvo SDK behind the C functions: finds the Orvos and Travo tables on the USB
// bus, keeps their state and the SDK's global options, reports device events on its event
// thread and lets the bench's hands act. Every entry checks its handle and pointers first.
// The private records and the table extension are defined in OrvoSimulatorRecords.cpp and
// OrvoSimulatorTable.cpp.
class OrvoSimulator : public Bench::HandheldFront<OrvoFrontTraits>
{
public:
    static OrvoSimulator& Instance();
    ~OrvoSimulator() override;

    Bench::BenchControl& Control() { return mControl; }

    std::uint32_t Open(NYVEL_Device_* device);
    std::uint32_t Close(NYVEL_Device_* device);
    std::uint32_t Status(NYVEL_Device_* device);
    std::uint32_t GetOption(
        NYVEL_Device_* device, const char* key, char* buffer, std::uint32_t* size);
    std::uint32_t SetOption(NYVEL_Device_* device, const char* key, const char* value);
    std::uint32_t Calibrate(NYVEL_Device_* device);
    std::uint32_t Trigger(NYVEL_Device_* device);
    std::uint32_t GetTriStimulus(NYVEL_Device_* device, float* values, std::uint32_t index);
    std::uint32_t GetSpectrum(NYVEL_Device_* device, float* spectrum, std::uint32_t index);
    std::uint32_t Private(NYVEL_Device_* device, std::uint32_t command, void* record);
    std::uint32_t GetPosition(NYVEL_Device_* table, NYVEL_Point* position);
    std::uint32_t SetPosition(NYVEL_Device_* table, NYVEL_Point position);
    std::uint32_t MoveHome(NYVEL_Device_* table);
    std::uint32_t Scan(NYVEL_Device_* table, NYVEL_Point start, NYVEL_Point end);
    std::uint32_t TablePrivate(NYVEL_Device_* table, std::uint32_t command, void* in, void* out);

private:
    OrvoSimulator();

    static QString ErrorText(std::uint32_t code);
    // An injected result, which is also a failure when not 0.
    std::optional<std::uint32_t> Injected(
        const QStringList& paths, const char* function, const QString& key = QString());
    std::optional<std::uint32_t> CheckDevice(Lock& lock, NYVEL_Device_* device,
        const char* function, View& view, bool needOrvo, bool needOpen,
        const QString& key = QString());
    // A known handle of a standalone Orvo, given where a table's is wanted.
    bool NotATable(const NYVEL_Device_* device) const
    {
        return mBench.Known(device) && !device->table;
    }
    // Records the call of a known handle, refuses arguments the caller found invalid, then
    // checks the handle.
    std::optional<std::uint32_t> Enter(Lock& lock, NYVEL_Device_* device, const char* function,
        View& view, bool needOrvo, bool needOpen, const QStringList& arguments = {},
        bool invalid = false, const QString& key = QString());

    void Listed(const std::vector<NYVEL_Device_*>& list) override { mHands.Listed(list); }
    // GetTriStimulus and GetSpectrum: the last measurement's values.
    std::uint32_t Readout(NYVEL_Device_* device, const char* function, float* values,
        std::uint32_t index, bool spectrum);
    std::uint32_t RawMeasure(Lock& lock, View& view, NYVEL_PRI_RawMeasure& request);
};

} // namespace Korvel::Sdk::Orvo
