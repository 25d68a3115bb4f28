#pragma once

#include "Sdk/Bench/HandheldFront.h"
#include "Sdk/Orvo3/Orvo3Bench.h"
#include "Sdk/Orvo3/Orvo3Control.h"
#include "Sdk/Orvo3/Orvo3Device.h"
#include "Sdk/Orvo3/Orvo3Hands.h"
#include "Sdk/Orvo3/Orvo3RawSource.h"
#include "Sdk/Orvo3/Orvo3SDK.h"
#include "Sdk/Orvo3/Travo3Carriage.h"

#include <QStringList>
#include <QVector>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Korvel::Sdk::Orvo3 {

// What the shared handheld front needs of the Orvo3 SDK.
struct Orvo3FrontTraits
{
    using Device = ORVO3_Device_;
    using Bench = Orvo3Bench;
    using Hands = Orvo3Hands;
    using Handler = ORVO3_DeviceEventHandler;
    static constexpr const char* cPrefix = "ORVO3_";
    static constexpr const char* cTablePrefix = "ORVO3T_";
    static constexpr const char* cSdkVersion = "3.2.1.740";
    static constexpr const char* cTableSdkVersion = "1.4.0.212";
    // The table options are there once the program has registered the table extension.
    static constexpr bool cTableOptionsNeedExtensions = true;
    // The device's calls are the program's calls alone.
    static constexpr bool cRecordsEvents = false;
    static constexpr std::uint32_t cOk = ORVO3_Success;
    static constexpr std::uint32_t cInvalidArgument = ORVO3_InvalidArgument;
    static constexpr std::uint32_t cNoData = ORVO3_NoDataAvailable;
    static constexpr int cSpectrumValues = ORVO3_SpectrumValues;
    static constexpr std::uint32_t cConnected = ORVO3_StatusConnected;
    static constexpr std::uint32_t cOpen = ORVO3_StatusOpen;
    static constexpr std::uint32_t cTable = ORVO3_StatusTable;
    static constexpr const char* cKnobSpot = cKnobMeasuringSpot;
    static constexpr const char* cKnobDuration = cKnobMeasurementMilliseconds;
    static constexpr const char* cKnobMemorySize = Orvo3::cKnobMemorySize;
    static constexpr const char* cKnobReportedMemorySize = Orvo3::cKnobReportedMemorySize;
    static constexpr const char* cKnobReportedBytesRead = Orvo3::cKnobReportedBytesRead;
    static constexpr std::uint32_t cTableOpen = ORVO3_StatusTableOpen;
    static QString Text(const char* text) { return QString::fromUtf8(text); }
    static QByteArray Bytes(const QString& text) { return text.toUtf8(); }
    static constexpr std::uint32_t cBadBuffer = ORVO3_BadBuffer;
};

// The simulated Orvo3 SDK behind the C functions: finds the Orvo3s and Travo3 tables on the USB
// bus, keeps their state and the SDK's global options, reports device events on its event
// thread and lets the bench's hands act. Every entry checks its handle and pointers first.
// The options, measurements, private records and the table extension are defined in
// Orvo3SimulatorOptions.cpp, Orvo3SimulatorMeasurement.cpp, Orvo3SimulatorRecords.cpp and
// Orvo3SimulatorTable.cpp.
class Orvo3Simulator : public Bench::HandheldFront<Orvo3FrontTraits>
{
public:
    static Orvo3Simulator& Instance();
    ~Orvo3Simulator() override;

    Bench::BenchControl& Control() { return mControl; }

    std::uint32_t Status(ORVO3_Device_* device);
    ORVO3_ResultType Open(ORVO3_Device_* device);
    ORVO3_ResultType Close(ORVO3_Device_* device);
    ORVO3_ResultType GetOption(
        ORVO3_Device_* device, const char* key, char* buffer, std::uint32_t* size);
    ORVO3_ResultType SetOption(ORVO3_Device_* device, const char* key, const char* value);
    ORVO3_ResultType Calibrate(ORVO3_Device_* device);
    ORVO3_ResultType Trigger(ORVO3_Device_* device);
    ORVO3_ResultType GetTriStimulus(ORVO3_Device_* device, float* values, std::uint32_t index);
    ORVO3_ResultType GetSpectrum(ORVO3_Device_* device, float* spectrum, std::uint32_t index);
    ORVO3_ResultType Private(ORVO3_Device_* device, std::uint32_t command, void* record);
    ORVO3_ResultType GetPosition(ORVO3_Device_* table, ORVO3_Point* position);
    ORVO3_ResultType SetPosition(ORVO3_Device_* table, ORVO3_Point position);
    ORVO3_ResultType MoveHome(ORVO3_Device_* table);
    ORVO3_ResultType Scan(ORVO3_Device_* table, ORVO3_Point start, ORVO3_Point end);
    ORVO3_ResultType TablePrivate(ORVO3_Device_* table, std::uint32_t command, void* record);
    // The white base stored in the table at the path; empty when none was stored.
    QVector<float> StoredWhiteBase(const QString& tablePath);

private:
    Orvo3Simulator();

    static QString ErrorText(ORVO3_ResultType code);
    // Records the call and checks the handle, an injected result, the Orvo3's presence and,
    // when asked, that it is open.
    std::optional<ORVO3_ResultType> Enter(ORVO3_Device_* device, const QString& function,
        View& view, bool needOpen, const QStringList& arguments = {},
        const QString& key = QString());
    std::optional<QString> DeviceValue(
        ORVO3_Device_* device, const View& view, const QString& key, ORVO3_ResultType& code) const;
    // GetTriStimulus and GetSpectrum: the last measurement's values.
    ORVO3_ResultType Readout(ORVO3_Device_* device, const QString& function, float* values,
        std::uint32_t index, bool spectrum);
    ORVO3_ResultType RawMeasure(Lock& lock, const View& view, ORVO3_PRI_RawMeasure& request);

    Travo3Carriage mCarriage;
    // The raw side of each Orvo3, by its path.
    std::map<QString, std::unique_ptr<Orvo3RawSource>> mRawSources;
};

} // namespace Korvel::Sdk::Orvo3
