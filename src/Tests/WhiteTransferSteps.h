#pragma once

#include "Tests/TestWait.h"

#include <QString>

class SingleTest;

// What the white transfers of both table families share: how their steps wait on the test's
// wait for the instrument's button and the user's Continue, and how they read serial numbers.
class WhiteTransferSteps
{
public:
    // A stop was asked for: the test's flag, or its wait's lasting stop.
    static bool Stopping(SingleTest& test);
    // Waits for a wake-up and takes the last event of the instrument (0 when there was none or
    // another device raised it); an instrument that the check finds gone gives goneEvent.
    static unsigned int TakeInstrumentEvent(TestWait& wait, const void* instrument,
        const TestWait::ConnectionCheck& connected, unsigned int goneEvent);
    // Waits for a wake-up or the next look at the bus; true when Continue was pressed.
    static bool TakeContinue(TestWait& wait);
    // Forgets the last event, so that only events from now on count.
    static void ClearEvent(TestWait& wait);
    // A serial number read as a decimal number; 0 when it is none.
    static long long SerialValue(const QString& serial);
};
