/*
 * Gives the simulated Dablo its C entry points: each function passes its arguments to the one
 * DabloSimulator that Instance() yields and returns that method's result. No state is kept here,
 * so options, handler and raw access are shared by all callers.
 */
#include "Sdk/Dablo/DabloSDK.h"

#include "Sdk/Dablo/DabloSimulator.h"

using Korvel::Sdk::Dablo::DabloSimulator;

extern "C" {

const char* DABLO_GetOption(const char* key)
{
    return DabloSimulator::Instance().GetOption(key);
}

DABLO_ResultType DABLO_SetOption(const char* key, const char* value)
{
    return DabloSimulator::Instance().SetOption(key, value);
}

DABLO_ResultType DABLO_IsConnected(void)
{
    return DabloSimulator::Instance().IsConnected();
}

DABLO_ResultType DABLO_Calibrate(void)
{
    return DabloSimulator::Instance().Calibrate();
}

DABLO_ResultType DABLO_TriggerMeasurement(void)
{
    return DabloSimulator::Instance().TriggerMeasurement();
}

DABLO_ResultType DABLO_GetTriStimulus(float* values, uint32_t index)
{
    return DabloSimulator::Instance().GetTriStimulus(values, index);
}

uint32_t DABLO_GetNumberOfAvailableSamples(void)
{
    return DabloSimulator::Instance().NumberOfAvailableSamples();
}

DABLO_ResultType DABLO_ButtonPressed(void)
{
    return DabloSimulator::Instance().ButtonPressed();
}

DABLO_ResultType DABLO_GetSensorPosition(void)
{
    return DabloSimulator::Instance().SensorPosition();
}

DABLO_ResultType DABLO_AddDeviceMessageHandler(DABLO_DeviceMessageHandler handler, void* context)
{
    // SetHandler takes a null handler as a removal, so a null must be stopped here or a mistaken
    // add would silently drop the handler in place.
    if (!handler)
        return DABLO_InvalidArgument;
    return DabloSimulator::Instance().SetHandler(handler, context);
}

DABLO_ResultType DABLO_RemoveDeviceMessageHandler(DABLO_DeviceMessageHandler)
{
    // The argument is ignored: with one handler at a time, whichever is registered goes.
    return DabloSimulator::Instance().SetHandler(nullptr, nullptr);
}

DABLO_ResultType WEMBA_Private(uint32_t operation, void* block)
{
    return DabloSimulator::Instance().Private(operation, block);
}

} // extern "C"
