#pragma once

#include "Sdk/Bench/UsbInstrument.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

namespace Korvel::Sdk::Bench {

class BenchControl;

// A point on a scanning table, in millimetres; laid out as both table SDKs' points.
struct TablePoint
{
    float x;
    float y;
};

// One simulated scanning table of either family (Travo, Travo3): its identity, counters,
// mechanics and white base. Option keys are given here without the family's table prefix.
class ScanningTable
{
public:
    // The result codes both table SDKs give for what the table refuses.
    enum Code : std::uint32_t { Ok = 0, InvalidArgument = 10, IllegalPosition = 2003 };

    static constexpr int cWhiteBaseValues = 36; // 380 nm to 730 nm in steps of 10 nm

    explicit ScanningTable(const UsbInstrument& usb);

    const UsbInstrument& Usb() const { return mUsb; }
    void SetUsb(const UsbInstrument& usb) { mUsb = usb; }
    bool IsOpen() const { return mOpen; }
    void SetOpen(bool open) { mOpen = open; }
    void Forget();

    std::uint32_t GetOption(const QString& key, QString& value) const;
    std::uint32_t SetOption(const QString& key, const QString& value);

    TablePoint Position() const { return mPosition; }
    // Drives to the target and stops within a few hundredths of a millimetre of it, or exactly
    // the offset off it; travel is the clock time the move takes.
    std::uint32_t MoveTo(
        TablePoint target, unsigned long& travel, std::optional<TablePoint> offset = {});
    void MoveHome(unsigned long& travel);
    std::uint32_t Scan(TablePoint start, TablePoint end, unsigned long& travel);
    void StoreWhiteBase(const float* spectrum);
    // Empty until a white base was stored.
    const QVector<float>& WhiteBase() const { return mWhiteBase; }

    // The knob (a QPointF, default none) by which a test makes the table at a path stop off a
    // target: MoveTo's offset for that target (none when the knob is not set).
    static QString StopOffsetKnob(TablePoint target);
    static std::optional<TablePoint> StopOffset(
        const BenchControl& control, const QString& path, TablePoint target);

private:
    static bool IsLegal(TablePoint point);
    unsigned long Drive(TablePoint target, double speed, std::optional<TablePoint> offset = {});

    UsbInstrument mUsb;
    bool mOpen = false;
    QHash<QString, QString> mSettings;
    TablePoint mPosition { 0.0f, 0.0f };
    QVector<float> mWhiteBase;
    std::int64_t mWhiteTransfer = 0;
    std::uint32_t mMoves = 0;
    std::uint32_t mHomeMoves = 0;
    double mDistance = 0.0;
};

} // namespace Korvel::Sdk::Bench
