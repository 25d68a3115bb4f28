/*
 * Supplies the Orvo-specific parts of the lamp test: the condition for its steps, and the texts
 * and timer picture. CreateTests hands over to AddLampSteps once device and mode allow it.
 */
#include "Orvo/OrvoTestLamp.h"

#include "Tests/CheckerException.h"

OrvoTestLamp::OrvoTestLamp(NyvelSuite* suite)
    : OrvoLamp(tr("Orvo Lamp test"), "Orvo Lamp test", suite)
{
}

void OrvoTestLamp::CreateTests()
{
    // A missing device raises an error, while a device without the spot mode just leaves the test
    // empty.
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    if (GetOption("AvailableMeasurementModes").contains(QLatin1String("ReflectanceSpot")))
        AddLampSteps();
}

QString OrvoTestLamp::TimerPicture() const
{
    return QStringLiteral("NyvelTimerE.png");
}

QString OrvoTestLamp::HelpText()
{
    return tr("This test will take a few moments.") + QLatin1Char('\n')
        + tr("Please do not touch the instrument and do not use any Nyvel application during "
             "the test.");
}

void OrvoTestLamp::AppendDisconnected()
{
    // The first text is for the user, the second for the developer.
    AppendStepString(
        " (" + EventString(NYVEL_EVENT_ORVO_DISCONNECTED) + ")", " (device disconnected)");
}
