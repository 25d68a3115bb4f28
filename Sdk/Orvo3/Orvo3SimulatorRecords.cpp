#include "Sdk/Orvo3/Orvo3Simulator.h"

#include "Sdk/Orvo3/Orvo3Control.h"

#include <algorithm>
#include <cstring>

// The simulator's private records: information, memory read and raw measurement.
namespace Korvel::Sdk::Orvo3 {

namespace {

// Clock seconds of a raw measurement at most, and of the slide along the ruler.
constexpr double cLongestRawSeconds = 10.0;
constexpr double cRulerScanSeconds = 2.0;

} // namespace

ORVO3_ResultType Orvo3Simulator::Private(ORVO3_Device_* device, std::uint32_t command, void* record)
{
    Lock lock(mMutex);
    View view;
    // The information and the memory can be read also when opening the instrument failed.
    if (const auto code = Enter(device, QStringLiteral("ORVO3_Private"), view, false,
            { QString::number(command) }, QString::number(command)))
        return *code;
    if (!record)
        return Fail(ORVO3_InvalidArgument, ErrorText(ORVO3_InvalidArgument));
    std::uint32_t size = 0;
    std::memcpy(&size, record, sizeof size);
    const auto badRecord
        = [this] { return Fail(ORVO3_InvalidArgument, QStringLiteral("Invalid record")); };
    switch (command) {
    case ORVO3_PrivateInformation:
        if (size != sizeof(ORVO3_PRI_Information))
            return badRecord();
        return ReadInformation(*view.orvo, *static_cast<ORVO3_PRI_Information*>(record));
    case ORVO3_PrivateMemoryRead:
        if (size != sizeof(ORVO3_PRI_MemoryRead))
            return badRecord();
        return ReadMemory(*view.orvo, *static_cast<ORVO3_PRI_MemoryRead*>(record));
    case ORVO3_PrivateRawMeasure:
        if (size != sizeof(ORVO3_PRI_RawMeasure))
            return badRecord();
        if (!view.orvo->IsOpen())
            return Fail(ORVO3_DeviceNotOpen, ErrorText(ORVO3_DeviceNotOpen));
        return RawMeasure(lock, view, *static_cast<ORVO3_PRI_RawMeasure*>(record));
    default:
        return Fail(
            ORVO3_InvalidArgument, QStringLiteral("Unknown private command %1").arg(command));
    }
}

ORVO3_ResultType Orvo3Simulator::RawMeasure(
    Lock& lock, const View& view, ORVO3_PRI_RawMeasure& request)
{
    const Bench::UsbInstrument& usb = view.orvo->Usb();
    std::unique_ptr<Orvo3RawSource>& source = mRawSources[usb.path];
    if (!source)
        source = std::make_unique<Orvo3RawSource>(usb.serial, usb.path, mControl);
    QString error;
    if (const ORVO3_ResultType code = source->Measure(request, error))
        return Fail(code, error);
    // The sensor integrates for each measurement; a scan lasts while the user slides.
    const double seconds = request.flag1
        ? cRulerScanSeconds
        : std::min(
            cLongestRawSeconds, double(*request.count) * std::max(0.0f, request.integrationTime));
    Bench::SdkCalls::Busy(lock, static_cast<unsigned long>(seconds * 1000.0));
    return ORVO3_Success;
}
} // namespace Korvel::Sdk::Orvo3
