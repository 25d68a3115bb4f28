/*
 * Adds table rows for the time it takes to pack and parse the Orvo's data container and to derive
 * its key. Each image is packed first, and the resulting text is what the parse row then reads.
 * Work that throws a standard exception becomes a figure without runs, so the remaining rows are
 * still measured.
 */
#include "ContainerRows.h"
#include "TestData.h"

#include "DeviceDriver/Orvo/src/LowLevel/EepromFile.h"
#include "Orvo/DeviceDataFileOrvo.h"

#include <exception>

namespace {

QString Size(unsigned long bytes)
{
    return bytes >= (1ul << 20) ? QStringLiteral("%1 MiB").arg(bytes >> 20)
                                : QStringLiteral("%1 KiB").arg(bytes >> 10);
}

// A figure without runs when the code refuses the work.
template <typename Work> Figure MeasureOrRefused(int runs, double work, Work&& step)
{
    try {
        return Measure(runs, work, step);
    } catch (const std::exception&) {
        Figure refused;
        refused.work = work;
        return refused;
    }
}

} // namespace

void AddContainerRows(BenchTable& table, const BenchSettings& settings)
{
    const int runs = settings.runs;
    // A quick run keeps only 8 KiB: three images with two rows each, plus the key row, make 7 rows
    // instead of 19.
    std::vector<unsigned long> sizes { 8ul << 10 };
    if (!settings.quick)
        sizes.insert(sizes.end(), { 256ul << 10, 1ul << 20 });
    for (unsigned long size : sizes) {
        const std::pair<QString, std::vector<unsigned char>> images[] = {
            { QStringLiteral("compressible"), TestData::Compressible(size) },
            { QStringLiteral("tests' pattern"), TestData::TestsPattern(size, 8) },
            { QStringLiteral("random"), TestData::Random(size, 8) },
        };
        for (const auto& [kind, image] : images) {
            DeviceDataFileOrvo::Data data;
            data.serial = 12345;
            data.chipId = TestData::ChipId();
            data.eeprom = image;
            // Filled by the pack step and read afterwards for the parse row, so the two rows
            // cannot change places. It stays empty if the first pack throws.
            QString block;
            table.Add(
                { QStringLiteral("container pack, %1 %2").arg(Size(size), kind), BenchRow::Cost,
                    MeasureOrRefused(
                        runs, 1, [&] { block = DeviceDataFileOrvo::CreateDeviceData(data); }),
                    std::nullopt, QString() });
            const QByteArray text = block.toLatin1();
            table.Add(
                { QStringLiteral("container parse, %1 %2").arg(Size(size), kind), BenchRow::Cost,
                    MeasureOrRefused(runs, 1,
                        [&] {
                            // value(0) gives a default entry when nothing was parsed, which then
                            // differs from the packed image. Throwing turns the row into "refused"
                            // instead of showing a time for wrong data.
                            if (DeviceDataFileOrvo::GetData(text).value(0).eeprom != data.eeprom)
                                throw std::runtime_error("the image did not read back");
                        }),
                    std::nullopt, QString() });
        }
    }

    const Korvel::DeviceDriver::Nyvel::LowLevel::Tools::EepromFile file;
    // The bytes are 12345 in big-endian order (0x30 * 256 + 0x39), the same number as the serial
    // above.
    const std::vector<unsigned char> salt { 0, 0, 0x30, 0x39 };
    table.Add({ QStringLiteral("container key derivation"), BenchRow::Cost,
        Measure(runs, 1, [&] { file.CalculateKey(salt, TestData::ChipId()); }), std::nullopt,
        QString() });
}
