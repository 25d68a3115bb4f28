#include "Sdk/Dablo/DabloControl.h"

namespace Korvel::Sdk::Dablo {

Bench::BenchControl& Control()
{
    static Bench::BenchControl control;
    return control;
}

} // namespace Korvel::Sdk::Dablo
