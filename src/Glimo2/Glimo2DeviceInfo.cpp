/*
 * Opens the suite's colorimeter and logs what it reports about itself, one step for each fact.
 * Connection has to run first, because Open fills in the firmware text and the edition that later
 * steps show. Those later steps pass no verdict and return true; if the suite has no colorimeter,
 * RequireGlimo2 throws instead. The serial number is also handed to the suite.
 */
#include "Glimo2/Glimo2DeviceInfo.h"

#include "Glimo2/Glimo2.h"
#include "Tests/CheckerException.h"

Glimo2DeviceInfo::Glimo2DeviceInfo(Glimo2Suite* suite)
    : Glimo2SingleTest(
        tr("Instrument Information"), QStringLiteral("Instrument Information"), suite)
{
}

bool Glimo2DeviceInfo::AllowsRetry() const
{
    return false;
}

void Glimo2DeviceInfo::CreateTests()
{
    // The stored lambdas can outlive this loop, so each keeps its own copy of the member pointer;
    // the order of the list is the order in which the steps are added.
    for (bool (Glimo2DeviceInfo::*step)() :
        { &Glimo2DeviceInfo::Connection, &Glimo2DeviceInfo::Serial, &Glimo2DeviceInfo::Firmware,
            &Glimo2DeviceInfo::DeviceType, &Glimo2DeviceInfo::MeasurementModes })
        AddStep([this, step] { return (this->*step)(); });
}

// The instrument stays open, since Glimo2Emission measures with the same object and does not open
// it itself.
void Glimo2DeviceInfo::TearDown() { }

bool Glimo2DeviceInfo::Connection()
{
    SetTitleString(tr("Connection"), QStringLiteral("Connection"));
    const std::shared_ptr<Glimo2> glimo = RequireGlimo2();
    // A refused Open becomes a failed step here instead of an exception: the user gets a short
    // text, the developer also the message with the SDK's code.
    try {
        glimo->Open();
    } catch (const CheckerException& error) {
        AppendStepResult(false);
        AppendStepString(tr(" (Unsupported Glimo2)"),
            QStringLiteral(" (Unsupported Glimo2: %1)").arg(QString::fromUtf8(error.what())));
        return false;
    }
    AppendStepResult(true);
    AppendStepString(QString(), QStringLiteral(" (%1)").arg(glimo->GetDevicePath()));
    return true;
}

bool Glimo2DeviceInfo::Serial()
{
    SetTitleString(tr("Serial number"), QStringLiteral("Serial number"));
    const QString serial = RequireGlimo2()->GetSerial();
    //: as separator 'Serial number: 1234'
    AppendStepString(tr(": ") + serial, QStringLiteral(": ") + serial);
    GetParentSuite()->SetSerial(serial);
    return true;
}

bool Glimo2DeviceInfo::Firmware()
{
    SetTitleString(tr("Firmware"), QStringLiteral("Firmware"));
    const QString firmware = RequireGlimo2()->GetFirmware();
    AppendStepString(tr(": ") + firmware, QStringLiteral(": ") + firmware);
    return true;
}

bool Glimo2DeviceInfo::DeviceType()
{
    SetTitleString(tr("Device type"), QStringLiteral("Device type"));
    const std::shared_ptr<Glimo2> glimo = RequireGlimo2();
    AppendStepString(tr(": "), QStringLiteral(": "));
    if (glimo->IsNimoDevice())
        AppendStepString(tr("Glimo Nimo"), QStringLiteral("Glimo Nimo"));
    else
        AppendStepString(tr("Glimo"), QStringLiteral("Glimo"));
    // The version is derived from ambient support: with it the instrument is logged as version 2,
    // without it as version 1.
    if (glimo->SupportsAmbient())
        //: Glimo (Version x)
        AppendStepString(tr(" (Version 2)"), QStringLiteral(" (Version 2)"));
    else
        //: Glimo (Version x)
        AppendStepString(tr(" (Version 1)"), QStringLiteral(" (Version 1)"));
    return true;
}

bool Glimo2DeviceInfo::MeasurementModes()
{
    SetTitleString(tr("Measurement Modes"), QStringLiteral("Measurement Modes"));
    // The line is put together from pieces: [Emission, Ambient Light] with ambient support,
    // [Emission] without it.
    AppendStepString(tr(": ") + QLatin1Char('['), QStringLiteral(": ["));
    //: list of supported measure modes: 'Emission, Ambient Light'
    AppendStepString(tr("Emission"), QStringLiteral("Emission"));
    if (RequireGlimo2()->SupportsAmbient())
        //: list of supported measure modes: 'Emission, Ambient Light'
        AppendStepString(tr(", Ambient Light"), QStringLiteral(", Ambient Light"));
    AppendStepString(QStringLiteral("]"), QStringLiteral("]"));
    return true;
}
