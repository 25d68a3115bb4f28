/*
 * Creates the simulated Strel's one BenchControl on first use.
 */
#include "Sdk/Strel/StrelControl.h"

namespace Korvel::Sdk::Strel {

Bench::BenchControl& Control()
{
    static Bench::BenchControl control;
    return control;
}

} // namespace Korvel::Sdk::Strel
