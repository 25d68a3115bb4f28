#pragma once

#include "Sdk/Bench/BenchControl.h"

namespace Korvel::Sdk::Strel {

// The control interface of the simulated Strel, for tests. The SDK has no device handle: every
// call is recorded under BenchControl::cGlobal, and results are injected there too; an option
// set for the instrument's sysfs path wins over one set for cGlobal.
//
// The simulated chart reader is healthy: its self-diagnosis answers "yes", and the checks that
// need the test chart ("24113", "24114") answer "yes" while the chart is inside. Its hands
// (BenchControl::SetHands for its path) insert the chart a while after the program asks for it
// on the feed page: the first question after a reset or a home move is the check that the
// instrument is empty, the ones after it come while the program waits for the chart. A home
// move feeds the chart out.
Bench::BenchControl& Control();

// The SDK's error codes, as "LastErrorCode" reports them.
inline constexpr int cErrorInvalidArgument = 10;
inline constexpr int cErrorNotConnected = 12;
inline constexpr int cErrorNoChart = 21;

} // namespace Korvel::Sdk::Strel
