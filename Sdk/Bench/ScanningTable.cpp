/*
 * Simulates a table that moves a head in millimetres and tells how long each move takes, without
 * waiting itself. MoveTo, MoveHome and Scan all go through Drive, which updates the position, the
 * distance and the move count. GetOption adds those counts to start values drawn from the serial
 * number, so the counters differ between tables yet grow with use.
 */
#include "Sdk/Bench/ScanningTable.h"

#include "Sdk/Bench/BenchControl.h"
#include "Sdk/Bench/SerialSeed.h"

#include <QDateTime>
#include <QPointF>

#include <cmath>

namespace Korvel::Sdk::Bench {

namespace {

// Millimetres per second of the table's two speeds.
constexpr double cMoveSpeed = 200.0;
constexpr double cScanSpeed = 60.0;
constexpr TablePoint cHome { 0.0f, 0.0f };

} // namespace

ScanningTable::ScanningTable(const Bench::UsbInstrument& usb)
    : mUsb(usb)
    , mWhiteTransfer(1400000000 + SerialSeed::Of(usb.serial, 200) % 200000000)
{
}

void ScanningTable::Forget()
{
    // Position, counters and white base stay; they belong to the table, not to the program's
    // session.
    mOpen = false;
    mSettings.clear();
}

std::uint32_t ScanningTable::GetOption(const QString& key, QString& value) const
{
    const QString& s = mUsb.serial;
    // What the program set hides the built-in "0" of the same key.
    const auto set = mSettings.constFind(key);
    if (set != mSettings.cend()) {
        value = *set;
        return Ok;
    }
    // Text keys have to be matched before the numeric check turns the rest away. Among the
    // numbers, 3001 comes before the range 3000 to 3003, which would otherwise give a seeded value
    // instead of the white transfer time. An unknown key leaves value untouched.
    bool numeric = false;
    const int id = key.toInt(&numeric);
    if (key == QLatin1String("DevicePath"))
        value = mUsb.path;
    else if (key == QLatin1String("SerialNumber") || id == 44402)
        value = s;
    else if (key == QLatin1String("EnableElectrostaticFoil")
        || key == QLatin1String("HoldPosition"))
        value = QStringLiteral("0");
    else if (!numeric)
        return InvalidArgument;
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
        return InvalidArgument;
    return Ok;
}

std::uint32_t ScanningTable::SetOption(const QString& key, const QString& value)
{
    if (key != QLatin1String("EnableElectrostaticFoil") && key != QLatin1String("HoldPosition"))
        return InvalidArgument;
    mSettings.insert(key, value);
    return Ok;
}

bool ScanningTable::IsLegal(TablePoint point)
{
    // The borders themselves are legal: x from -160 to 160 and y from 0 to 350.
    return std::isfinite(point.x) && std::isfinite(point.y) && point.x >= -160.0f
        && point.x <= 160.0f && point.y >= 0.0f && point.y <= 350.0f;
}

unsigned long ScanningTable::Drive(
    TablePoint target, double speed, std::optional<TablePoint> offset)
{
    // Measured from where the head really stopped last, including that stop's deviation.
    const double distance = std::hypot(target.x - mPosition.x, target.y - mPosition.y);
    mDistance += distance;
    // The table stops within a few hundredths of a millimetre of its target.
    const std::uint32_t wobble = SerialSeed::Of(mUsb.serial, 300 + mMoves);
    // A given offset replaces the wobble. Otherwise the lowest byte shifts x and the next one y,
    // from -0.03 mm at 0 to +0.03 mm at 255. The move count in the salt varies the wobble from
    // move to move, while the same sequence of moves repeats it.
    mPosition = offset ? TablePoint { target.x + offset->x, target.y + offset->y }
                       : TablePoint { target.x + ((wobble & 0xFF) / 255.0f - 0.5f) * 0.06f,
                             target.y + (((wobble >> 8) & 0xFF) / 255.0f - 0.5f) * 0.06f };
    ++mMoves;
    // Milliseconds: 100 mm takes 500 at the move speed of 200 and 1667 at the scan speed of 60.
    return static_cast<unsigned long>(std::lround(1000.0 * distance / speed));
}

std::uint32_t ScanningTable::MoveTo(
    TablePoint target, unsigned long& travel, std::optional<TablePoint> offset)
{
    travel = 0;
    // A refused target changes neither position nor counters, and travel stays 0.
    if (!IsLegal(target))
        return IllegalPosition;
    travel = Drive(target, cMoveSpeed, offset);
    return Ok;
}

void ScanningTable::MoveHome(unsigned long& travel)
{
    travel = Drive(cHome, cMoveSpeed);
    // Home is exact, so the wobble Drive added is removed; the trip still counts as a move as
    // well.
    mPosition = cHome;
    ++mHomeMoves;
}

std::uint32_t ScanningTable::Scan(TablePoint start, TablePoint end, unsigned long& travel)
{
    travel = 0;
    // Both ends are checked before any movement, so a refused scan leaves the table as it was. An
    // accepted one adds two to the move count.
    if (!IsLegal(start) || !IsLegal(end))
        return IllegalPosition;
    travel = Drive(start, cMoveSpeed) + Drive(end, cScanSpeed);
    return Ok;
}

void ScanningTable::StoreWhiteBase(const float* spectrum)
{
    // The caller must supply cWhiteBaseValues floats; they are copied, so its buffer may go
    // afterwards.
    mWhiteBase = QVector<float>(spectrum, spectrum + cWhiteBaseValues);
    mWhiteTransfer = QDateTime::currentSecsSinceEpoch();
}

QString ScanningTable::StopOffsetKnob(TablePoint target)
{
    // The target is part of the name, as in "StopOffset 12.5/40", so each target can have its own
    // offset.
    return QStringLiteral("StopOffset %1/%2").arg(target.x).arg(target.y);
}

std::optional<TablePoint> ScanningTable::StopOffset(
    const BenchControl& control, const QString& path, TablePoint target)
{
    const QVariant knob = control.Knob(path, StopOffsetKnob(target), QVariant());
    // No knob means the usual wobble, whereas a knob of (0, 0) makes the table stop exactly on the
    // target.
    if (!knob.isValid())
        return std::nullopt;
    const QPointF offset = knob.toPointF();
    return TablePoint { float(offset.x()), float(offset.y()) };
}

} // namespace Korvel::Sdk::Bench
