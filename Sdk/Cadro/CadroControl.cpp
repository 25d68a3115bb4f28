/*
 * Hands out the one control, built on the first call.
 */
#include "Sdk/Cadro/CadroControl.h"

namespace Korvel::Sdk::Cadro {

Bench::BenchControl& Control()
{
    static Bench::BenchControl control;
    return control;
}

} // namespace Korvel::Sdk::Cadro
