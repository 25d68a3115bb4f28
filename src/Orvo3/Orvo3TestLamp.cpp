/*
 * Fits the shared long-term lamp test to the Orvo3: CreateTests checks that the instrument is open
 * and offers the spot mode before the shared steps are added, and the other methods supply picture
 * and texts.
 */
#include "Orvo3/Orvo3TestLamp.h"

#include "Tests/CheckerException.h"

Orvo3TestLamp::Orvo3TestLamp(Orvo3Suite* suite)
    : Orvo3Lamp(tr("Orvo 3 Lamp test"), "Orvo 3 Lamp test", suite)
{
}

void Orvo3TestLamp::CreateTests()
{
    if (!IsDevValid())
        throw CheckerException("Device not opened in previous test");
    // A substring search: "ReflectanceM3Spot" does not contain this name, so the M3 mode alone is
    // not enough.
    if (!GetOption("AvailableMeasurementModes").contains(QLatin1String("ReflectanceSpot")))
        throw CheckerException("Reflectance spot measurement not available");
    AddLampSteps();
}

QString Orvo3TestLamp::TimerPicture() const
{
    // Revision 'C' gets the A picture, 'E' the other, as does a character below 'A'.
    const char revision = DeviceRevision();
    return revision >= 'A' && revision <= 'D' ? QStringLiteral("Orvo3TimerA.png")
                                              : QStringLiteral("Orvo3TimerE.png");
}

QString Orvo3TestLamp::HelpText()
{
    return tr("This test will take a few moments.\nPlease do not touch the instrument and do not "
              "use any Orvo 3 application during the test.");
}

void Orvo3TestLamp::AppendDisconnected()
{
    AppendStepString(
        QStringLiteral(" (") + EventStringUser(ORVO3_EventDisconnected) + QLatin1Char(')'),
        QStringLiteral(" (") + EventString(ORVO3_EventDisconnected) + QLatin1Char(')'));
}
