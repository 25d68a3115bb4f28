/*
 * Gives tests access to the simulator behind the SDK by passing both calls to its instance.
 */
#include "Sdk/Orvo3/Orvo3Control.h"

#include "Sdk/Orvo3/Orvo3Simulator.h"

namespace Korvel::Sdk::Orvo3 {

Bench::BenchControl& Control()
{
    return Orvo3Simulator::Instance().Control();
}

QVector<float> StoredWhiteBase(const QString& tablePath)
{
    return Orvo3Simulator::Instance().StoredWhiteBase(tablePath);
}

} // namespace Korvel::Sdk::Orvo3
