#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One measured figure: the seconds of each run and the work one run does (bytes for a
// throughput, operations for a cost).
struct Figure
{
    std::vector<double> seconds;
    double work = 1;

    double Best() const;
    double Median() const;
};

// A row of the table: the program's figure and, where there is one, the reference measured in
// the same run. A figure without runs was refused by the code it measures.
struct BenchRow
{
    enum Unit { Throughput, Cost };

    QString name;
    Unit unit = Throughput;
    Figure project;
    std::optional<Figure> reference;
    QString referenceName;
};

// Prints the rows as a Markdown table: best and median of the runs, and the program's speed
// relative to the reference (1 is as fast, 0.5 half as fast).
class BenchTable
{
public:
    void Add(const BenchRow& row);
    // A line printed below the table, such as a ratio between two rows.
    void Note(const QString& line);
    void Print() const;

    // The median seconds per work unit of a row's program figure; 0 when it has no runs.
    double MedianCost(const QString& name) const;

private:
    std::vector<BenchRow> mRows;
    QStringList mNotes;
};
