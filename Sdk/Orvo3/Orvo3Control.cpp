#include "Sdk/Orvo3/Orvo3Control.h"

namespace Korvel::Sdk::Orvo3 {

Bench::BenchControl& Control()
{
    static Bench::BenchControl control;
    return control;
}

} // namespace Korvel::Sdk::Orvo3
