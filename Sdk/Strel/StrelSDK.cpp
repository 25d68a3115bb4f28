/*
 * Forwards each C function to the shared StrelSimulator and hands its result back unchanged. No
 * state is kept here; options, errors and the chart belong to the simulator.
 */
#include "Sdk/Strel/StrelSDK.h"

#include "Sdk/Strel/StrelSimulator.h"

using Korvel::Sdk::Strel::StrelSimulator;

extern "C" {

const char* STREL_GetOption(const char* key)
{
    return StrelSimulator::Instance().GetOption(key);
}

int STREL_SetOption(const char* key, const char* value)
{
    return StrelSimulator::Instance().SetOption(key, value);
}

int STREL_IsChartInserted(void)
{
    return StrelSimulator::Instance().IsChartInserted();
}

int STREL_MoveHome(void)
{
    return StrelSimulator::Instance().MoveHome();
}

} // extern "C"
