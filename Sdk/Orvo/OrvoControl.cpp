#include "Sdk/Orvo/OrvoControl.h"

namespace Korvel::Sdk::Orvo {

Bench::BenchControl& Control()
{
    static Bench::BenchControl control;
    return control;
}

} // namespace Korvel::Sdk::Orvo
