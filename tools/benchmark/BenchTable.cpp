/*
 * Turns measured run times into the cells of a Markdown table. Rows and notes are collected first
 * and printed together by Print, which takes best and median from each figure and formats them by
 * the row's unit. A figure without runs passes through as "refused" and is kept out of every
 * division.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>

namespace {

QString Format(const Figure& figure, BenchRow::Unit unit, double seconds)
{
    if (figure.seconds.empty())
        return QStringLiteral("refused");
    if (unit == BenchRow::Throughput)
        return QStringLiteral("%1 MB/s").arg(figure.work / seconds / 1e6, 0, 'f', 1);
    // Seconds for one work unit: 1000 operations in 0.002 s give 2e-6 s, printed as 2.00 µs.
    const double each = seconds / figure.work;
    if (each >= 1e-3)
        return QStringLiteral("%1 ms").arg(each * 1e3, 0, 'f', 2);
    return QStringLiteral("%1 µs").arg(each * 1e6, 0, 'f', 2);
}

} // namespace

double Figure::Best() const
{
    return seconds.empty() ? 0 : *std::min_element(seconds.begin(), seconds.end());
}

double Figure::Median() const
{
    if (seconds.empty())
        return 0;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const size_t middle = sorted.size() / 2;
    // An even count has two middle values: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

void BenchTable::Add(const BenchRow& row)
{
    mRows.push_back(row);
}

void BenchTable::Note(const QString& line)
{
    mNotes << line;
}

double BenchTable::MedianCost(const QString& name) const
{
    // The first row of that name with runs wins. An unknown name also gives 0, so a caller must
    // check before dividing by the result.
    for (const BenchRow& row : mRows)
        if (row.name == name && !row.project.seconds.empty())
            return row.project.Median() / row.project.work;
    return 0;
}

void BenchTable::Print() const
{
    QStringList lines;
    lines << QStringLiteral(
        "| measure | Quillon best | Quillon median | reference | reference best "
        "| reference median | ratio |");
    lines << QStringLiteral("|---|---|---|---|---|---|---|");
    for (const BenchRow& row : mRows) {
        QStringList cells { row.name, Format(row.project, row.unit, row.project.Best()),
            Format(row.project, row.unit, row.project.Median()) };
        if (row.reference) {
            const Figure& reference = *row.reference;
            cells << row.referenceName << Format(reference, row.unit, reference.Best())
                  << Format(reference, row.unit, reference.Median());
            const bool measured = !row.project.seconds.empty() && !reference.seconds.empty();
            // Costs per work unit are compared, so the two figures may differ in work: 2 s against
            // the program's 1 s gives 2.00, twice as fast.
            cells << (measured ? QString::number((reference.Median() / reference.work)
                              / (row.project.Median() / row.project.work),
                          'f', 2)
                               : QStringLiteral("-"));
        } else {
            cells << QString() << QString() << QString() << QString();
        }
        lines << QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    }
    for (const QString& note : mNotes)
        lines << QString() << note;
    std::printf("%s\n", qPrintable(lines.join(QLatin1Char('\n'))));
    std::fflush(stdout);
}
