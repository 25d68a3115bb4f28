/*
 * Reaches the control interface through the simulator's single instance.
 */
#include "Sdk/Orvo/OrvoControl.h"

#include "Sdk/Orvo/OrvoSimulator.h"

namespace Korvel::Sdk::Orvo {

Bench::BenchControl& Control()
{
    return OrvoSimulator::Instance().Control();
}

} // namespace Korvel::Sdk::Orvo
