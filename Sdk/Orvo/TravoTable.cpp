/*
 * Models a table that moves between points, keeps count of its travel and answers options. Drive
 * does the moving for MoveTo, MoveHome and Scan: it updates the distance, the move count and the
 * resting point and returns the time in milliseconds, leaving the waiting to the caller. It takes
 * its target as given, so a caller's point must pass IsLegal first. GetOption adds the counters to
 * base numbers drawn from the serial, so those figures grow with use.
 */
#include "Sdk/Orvo/TravoTable.h"

#include "Sdk/Bench/SerialSeed.h"

#include <QDateTime>

#include <cmath>

namespace Korvel::Sdk::Orvo {

using Bench::SerialSeed;

namespace {

// Millimetres per second of the table's two speeds.
constexpr double cMoveSpeed = 200.0;
constexpr double cScanSpeed = 60.0;
constexpr NYVEL_Point cHome { 0.0f, 0.0f };

} // namespace

// The time of the white transfer starts as a number drawn from the serial, from 1400000000 to
// below 1600000000 in epoch seconds, until StoreWhiteBase replaces it.
TravoTable::TravoTable(const Bench::UsbInstrument& usb)
    : mUsb(usb)
    , mWhiteTransfer(1400000000 + SerialSeed::Of(usb.serial, 200) % 200000000)
{
}

// The position, the counters and the white base stay as they are.
void TravoTable::Forget()
{
    mOpen = false;
    mSettings.clear();
}

std::uint32_t TravoTable::GetOption(const QString& key, QString& value) const
{
    const QString& s = mUsb.serial;
    // A value stored by SetOption goes before the default of 0 given further down.
    const auto set = mSettings.constFind(key);
    if (set != mSettings.cend()) {
        value = *set;
        return NYVEL_OK;
    }
    bool numeric = false;
    const int id = key.toInt(&numeric);
    // The order matters: names are matched before a key that is no number is refused, and 3001
    // before the range 3000 to 3003 that contains it. If 1200 is drawn for 44423, three home moves
    // make it 1203.
    if (key == QLatin1String("DevicePath"))
        value = mUsb.path;
    else if (key == QLatin1String("SerialNumber") || id == 44402)
        value = s;
    else if (key == QLatin1String("EnableElectrostaticFoil")
        || key == QLatin1String("HoldPosition"))
        value = QStringLiteral("0");
    else if (!numeric)
        return NYVEL_ERR_INVALID_ARGUMENT;
    else if (id == 44420)
        value = QString::number(0x0300 + SerialSeed::Of(s, 201) % 16);
    else if (id == 44101)
        value = QString::number(cMoveSpeed, 'f', 0);
    else if (id == 44102)
        value = QString::number(cScanSpeed, 'f', 0);
    else if (id == 3001)
        value = QString::number(mWhiteTransfer);
    else if (id == 44423 || id == 44427)
        value = QString::number(SerialSeed::Of(s, id) % 5000 + mHomeMoves);
    else if (id == 44424 || id == 44428)
        value = QString::number(SerialSeed::Of(s, id) % 50000 + mMoves);
    else if (id == 44425 || id == 44429)
        value = QString::number(SerialSeed::Of(s, id) % 9000000 + std::llround(mDistance));
    else if (id == 44426)
        value = QString::number(SerialSeed::Of(s, id) % 300);
    else if (id == 44352)
        value = QStringLiteral("1");
    else if (id == 44351 || id == 44353 || id == 44354 || id == 44355)
        value = QString::number(SerialSeed::Uniform(s, id, 0.1, 0.9), 'f', 2);
    else if ((id >= 1001 && id <= 1014) || (id >= 2001 && id <= 2005) || (id >= 3000 && id <= 3003)
        || (id >= 3100 && id <= 3102))
        value = QString::number(SerialSeed::Of(s, id) % 65536);
    else
        return NYVEL_ERR_INVALID_ARGUMENT;
    return NYVEL_OK;
}

std::uint32_t TravoTable::SetOption(const QString& key, const QString& value)
{
    if (key != QLatin1String("EnableElectrostaticFoil") && key != QLatin1String("HoldPosition"))
        return NYVEL_ERR_INVALID_ARGUMENT;
    mSettings.insert(key, value);
    return NYVEL_OK;
}

// The edges belong to the area: x = -160 is legal, -160.1 is not. NaN and infinity are refused.
bool TravoTable::IsLegal(NYVEL_Point point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && point.x >= -160.0f
        && point.x <= 160.0f && point.y >= 0.0f && point.y <= 350.0f;
}

unsigned long TravoTable::Drive(NYVEL_Point target, double speed)
{
    const double distance = std::hypot(target.x - mPosition.x, target.y - mPosition.y);
    mDistance += distance;
    // The table stops within a few hundredths of a millimetre of its target.
    const std::uint32_t wobble = SerialSeed::Of(mUsb.serial, 300 + mMoves);
    // The low byte shifts x and the next one y: 0 gives -0.03 and 255 gives +0.03. The distance
    // above must be taken before this line overwrites the old position.
    mPosition = { target.x + ((wobble & 0xFF) / 255.0f - 0.5f) * 0.06f,
        target.y + (((wobble >> 8) & 0xFF) / 255.0f - 0.5f) * 0.06f };
    ++mMoves;
    // 100 mm take 500 ms at the move speed and 1667 ms at the scan speed.
    return static_cast<unsigned long>(std::lround(1000.0 * distance / speed));
}

std::uint32_t TravoTable::MoveTo(NYVEL_Point target, unsigned long& travel)
{
    // Set first, so that a refused move reports no travel time.
    travel = 0;
    if (!IsLegal(target))
        return NYVEL_ERR_ILLEGAL_POSITION;
    travel = Drive(target, cMoveSpeed);
    return NYVEL_OK;
}

void TravoTable::MoveHome(unsigned long& travel)
{
    travel = Drive(cHome, cMoveSpeed);
    // Removes the small offset Drive has just added, so home is exact. The trip counts both as a
    // move and as a home move.
    mPosition = cHome;
    ++mHomeMoves;
}

std::uint32_t TravoTable::Scan(NYVEL_Point start, NYVEL_Point end, unsigned long& travel)
{
    travel = 0;
    if (!IsLegal(start) || !IsLegal(end))
        return NYVEL_ERR_ILLEGAL_POSITION;
    travel = Drive(start, cMoveSpeed) + Drive(end, cScanSpeed);
    return NYVEL_OK;
}

void TravoTable::StoreWhiteBase(const float* spectrum)
{
    // Copies the values, so the pointer need not outlive the call, but it must lead to
    // NYVEL_SPECTRUM_VALUES floats.
    mWhiteBase = QVector<float>(spectrum, spectrum + NYVEL_SPECTRUM_VALUES);
    mWhiteTransfer = QDateTime::currentSecsSinceEpoch();
}

} // namespace Korvel::Sdk::Orvo
