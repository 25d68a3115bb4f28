#pragma once

#include "Tests/ResultDisposer.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <vector>

// Where the tests of both scanning tables (Travo, Travo3) drive the instrument, in the table's
// millimetres, and how they judge where the table stops. Point is the table SDK's point, two
// floats x and y.
namespace TablePositions {

// Over the table's white tile; also the first target of the position test.
template <class Point> inline constexpr Point cWhiteTile { 110.2f, 120.0f };
template <class Point>
inline constexpr Point cTargets[] = { cWhiteTile<Point>, { 150.0f, 130.0f }, { -140.0f, 130.0f },
    { -140.0f, 330.0f }, { 150.0f, 330.0f } };
template <class Point> inline constexpr Point cScanStart { 0.0f, 240.0f };
template <class Point> inline constexpr Point cScanEnd { -100.0f, 240.0f };

struct Deviation
{
    int target;
    float x;
    float y;
};

// "index:x/y" per deviation, joined by ", ", with one decimal.
QString DeviationText(const std::vector<Deviation>& deviations);

// Strictly within the tolerance on either axis; not a number fails as surely as too large.
bool WithinTolerance(const Deviation& deviation);

// Visits the targets in order: moves to each (move(point) and read(point&) give the SDK's
// results), reads where the table stands and folds into the verdict whether it stands within
// the tolerance; a failed move or read leaves its target out. The deviations (target minus
// position) go to the developer.
template <class Point, class Move, class Read>
void CheckTargets(ResultDisposer& result, Move move, Read read)
{
    std::vector<Deviation> deviations;
    for (std::size_t i = 0; i < std::size(cTargets<Point>); ++i) {
        const Point target = cTargets<Point>[i];
        if (!result.Evaluate(move(target)))
            continue;
        Point at { 0.0f, 0.0f };
        if (!result.Evaluate(read(at)))
            continue;
        deviations.push_back({ int(i), target.x - at.x, target.y - at.y });
        result.AndResult(WithinTolerance(deviations.back()));
    }
    result.AddDeveloperAdditional(DeviationText(deviations));
}

} // namespace TablePositions
