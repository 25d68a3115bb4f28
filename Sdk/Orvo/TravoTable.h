#pragma once

#include "Sdk/Bench/UsbInstrument.h"
#include "Sdk/Orvo/NyvelSDK.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <cstdint>

namespace Korvel::Sdk::Orvo {

// One simulated Travo scanning table: its identity, counters, mechanics and white base. Table
// option keys are given here without their "NYVELT_" prefix.
class TravoTable
{
public:
    explicit TravoTable(const Bench::UsbInstrument& usb);

    const Bench::UsbInstrument& Usb() const { return mUsb; }
    void SetUsb(const Bench::UsbInstrument& usb) { mUsb = usb; }
    bool IsOpen() const { return mOpen; }
    void SetOpen(bool open) { mOpen = open; }
    void Forget();

    std::uint32_t GetOption(const QString& key, QString& value) const;
    std::uint32_t SetOption(const QString& key, const QString& value);

    NYVEL_Point Position() const { return mPosition; }
    // Drives to the target; travel is the clock time the move takes.
    std::uint32_t MoveTo(NYVEL_Point target, unsigned long& travel);
    void MoveHome(unsigned long& travel);
    std::uint32_t Scan(NYVEL_Point start, NYVEL_Point end, unsigned long& travel);
    void StoreWhiteBase(const float* spectrum);

private:
    static bool IsLegal(NYVEL_Point point);
    unsigned long Drive(NYVEL_Point target, double speed);

    Bench::UsbInstrument mUsb;
    bool mOpen = false;
    QHash<QString, QString> mSettings;
    NYVEL_Point mPosition { 0.0f, 0.0f };
    QVector<float> mWhiteBase;
    std::int64_t mWhiteTransfer = 0;
    std::uint32_t mMoves = 0;
    std::uint32_t mHomeMoves = 0;
    double mDistance = 0.0;
};

} // namespace Korvel::Sdk::Orvo
