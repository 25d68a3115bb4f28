#pragma once

#include "Sdk/Orvo/NyvelSDK.h"

// Where on the Travo table the tests drive the Orvo, in the table's coordinates.
namespace TravoPositions {

// Over the table's white tile.
inline constexpr NYVEL_Point cWhiteTile { 110.2f, 120.0f };

} // namespace TravoPositions
