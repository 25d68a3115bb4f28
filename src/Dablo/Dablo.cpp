/*
 * Takes raw sensor readings by filling parameter blocks for the SDK's private entry point, and
 * turns result codes into texts. Construction reads the tick length, the minimal tick count and
 * the chip identifier; a measurement converts its time to ticks with them, opens the raw-data
 * access and measures only if the identifier read back still matches.
 */
#include "Dablo/Dablo.h"

#include "Dablo/DabloBackDoor.h"
#include "Dablo/SaveRawArray.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>

// The SDK gets these blocks as plain memory through a pointer, so a build in which padding or
// pointer size changes them has to stop here.
static_assert(sizeof(DABLO_PRI_AccessBlock) == 8, "the access block's layout");
static_assert(sizeof(DABLO_PRI_ChipIdBlock) == 64, "the chip identifier block's layout");
static_assert(sizeof(DABLO_PRI_RawMeasureBlock) == 32, "the raw measurement block's layout");

namespace {

std::string Option(const char* key)
{
    return DABLO_GetOption(key);
}

// The conversion would take a minus sign as counting back from the top of the range.
std::uint32_t CountOption(const char* key)
{
    const std::string text = Option(key);
    if (text.find('-') != std::string::npos)
        throw boost::bad_lexical_cast(typeid(std::string), typeid(std::uint32_t));
    return boost::lexical_cast<std::uint32_t>(text);
}

} // namespace

Dablo::Dablo(int device)
    : mTickDuration(boost::lexical_cast<double>(Option("TickDuration")))
    , mMinimalIntegrationTickCount(CountOption("MinimalIntegrationTickCount"))
    , mChipId(QString::fromStdString(Option("ChipId")))
    , mDevice(device)
{
    // Runs after the members have read their options; when one of the conversions throws, the
    // options are not reset.
    DABLO_SetOption("Reset", "All");
}

Dablo::~Dablo() = default;

std::optional<std::uint32_t> Dablo::Ticks(
    double integrationTime, double tickDuration, std::uint64_t minimalTicks)
{
    // A count outside 32 bits has no value as the SDK takes it.
    const double ticks = std::trunc(integrationTime / tickDuration * 1000.0);
    // Written as a negation so that a tick duration that is not a number is refused too.
    if (!(tickDuration > 0.0) || !std::isfinite(ticks)
        || ticks > double(std::numeric_limits<std::uint32_t>::max()))
        return std::nullopt;
    // A negative count ends here as well, so the last conversion sees no value below zero.
    if (ticks < double(minimalTicks))
        return static_cast<std::uint32_t>(minimalTicks);
    return static_cast<std::uint32_t>(ticks);
}

QVector<QVector<long>> Dablo::TriggerRawMeasurement(
    unsigned int count, double integrationTime, bool flag)
{
    const auto ticks = Ticks(integrationTime, mTickDuration, mMinimalIntegrationTickCount);
    if (!ticks)
        return {};
    // Stays open until the method returns, because both the identifier check and the measurement
    // need it.
    DabloBackDoor access(mDevice);
    // Another instrument, or none, answers now.
    if (GetChipID() != mChipId)
        return {};
    SaveRawArray rows(count);
    // Goes in as the count asked for and is compared again after the call; if it has changed, the
    // whole table is dropped, so a caller gets no partly filled rows.
    std::uint32_t delivered = count;
    DABLO_PRI_RawMeasureBlock block {};
    block.device = static_cast<std::uint32_t>(mDevice);
    block.flag = flag ? 1 : 0;
    block.ticks = *ticks;
    block.count = count;
    block.delivered = &delivered;
    block.rows = rows.GetData();
    if (WEMBA_Private(DABLO_PRI_RawMeasure, &block) != DABLO_Success || delivered != count)
        return {};
    return rows.GetAsVector();
}

QString Dablo::GetChipID()
{
    // The block has places for six further results; they get valid addresses, but only the chip
    // identifier is used.
    std::uint32_t outputs[6] = {};
    DABLO_PRI_ChipIdBlock block {};
    block.device = static_cast<std::uint32_t>(mDevice);
    for (int i = 0; i < 6; ++i)
        block.outputs[i] = &outputs[i];
    if (WEMBA_Private(DABLO_PRI_ChipId, &block) != DABLO_Success)
        return QString();
    const std::uint8_t* b = block.chipId;
    // TriggerRawMeasurement compares this text with the SDK's "ChipId" option character by
    // character, so the lower-case digits and the dash after the first byte have to stay.
    return QString::asprintf(
        "%02x-%02x%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
}

QString Dablo::ResultString(DABLO_ResultType code)
{
    switch (code) {
    case 0:
        return QStringLiteral("no error");
    case 1:
        return QStringLiteral("device not ready");
    case 2:
        return QStringLiteral("device not connected");
    case 3:
        return QStringLiteral("communication error");
    case 4:
        return QStringLiteral("device corrupted");
    case 5:
        return QStringLiteral("no measuremode set");
    case 6:
        return QStringLiteral("device not calibrated");
    case 7:
        return QStringLiteral("wrong sensor positition");
    case 8:
        return QStringLiteral("no Substrate white");
    case 9:
        return QStringLiteral("strip recognition failed");
    case 10:
        return QStringLiteral("chart correlation failed");
    case 11:
        return QStringLiteral("no reference chart line");
    case 12:
        return QStringLiteral("no data available");
    case 13:
        return QStringLiteral("invalid argument");
    case 15:
        return QStringLiteral("exception");
    case 16:
        return QStringLiteral("unknown error");
    case 1000:
        return QStringLiteral("button pressed");
    case 1001:
        return QStringLiteral("button not pressed");
    case 1002:
        return QStringLiteral("button was pressed");
    case 2000:
        return QStringLiteral("substrate position");
    case 2001:
        return QStringLiteral("calibration position");
    case 2002:
        return QStringLiteral("projector position");
    case 2003:
        return QStringLiteral("ambient position");
    // A code without a text, such as 14, appears as its number, so a developer report still tells
    // which one it was.
    default:
        return QString::number(code);
    }
}

QString Dablo::ResultStringUser(DABLO_ResultType code)
{
    switch (code) {
    case 0:
        return tr("No error");
    case 2:
        return tr("Instrument disconnected");
    case 1000:
        return tr("Button pressed");
    case 1001:
        return tr("Button not pressed");
    case 1002:
        return tr("Button was pressed");
    case 2000:
        return tr("Substrate position");
    case 2001:
        return tr("Calibration position");
    case 2002:
        return tr("Projector position");
    case 2003:
        return tr("Ambient position");
    // The remaining codes have no text for the user: 3 comes back empty here, while ResultString
    // gives "communication error".
    default:
        return QString();
    }
}
