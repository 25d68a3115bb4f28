/*
 * Reads the instrument's properties from the SDK one step at a time and logs them in two channels,
 * translated for the user and in fixed English for the developer. The connection check comes first
 * and is the one step that can fail; the others pass whatever the options return. Serial number,
 * chip identifier and colour are also stored on the suite, where other tests can read them.
 */
#include "Dablo/DabloDeviceInfo.h"

#include "Dablo/DabloSuite.h"
#include "Sdk/Dablo/DabloSDK.h"

DabloDeviceInfo::DabloDeviceInfo(TestSuite* suite)
    : SingleTest(tr("Instrument Information"), QStringLiteral("Instrument Information"), suite)
{
}

bool DabloDeviceInfo::AllowsRetry() const
{
    return false;
}

void DabloDeviceInfo::CreateTests()
{
    AddStep([this] { return Connection(); });
    AddStep([this] { return Serial(); });
    AddStep([this] { return ChipID(); });
    AddStep([this] { return Firmware(); });
    AddStep([this] { return Supplier(); });
    AddStep([this] { return MeasurementModes(); });
    AddStep([this] { return DeviceColor(); });
}

void DabloDeviceInfo::TearDown() { }

void DabloDeviceInfo::AppendValue(
    const QString& userTitle, const QString& developerTitle, const QString& value)
{
    SetTitleString(userTitle, developerTitle);
    AppendStepString(tr(": ") + value, QStringLiteral(": ") + value);
}

bool DabloDeviceInfo::Connection()
{
    SetTitleString(tr("Connection"), QStringLiteral("Connection"));
    const bool connected = DABLO_IsConnected() == DABLO_Success;
    AppendStepResult(connected);
    // The failure is logged here once; the test allows no retry, so the run ends.
    if (!connected)
        AppendStepString(QString(),
            QStringLiteral(" (%1 - %2)")
                .arg(DabloSuite::Option("LastErrorText"), DabloSuite::Option("LastErrorNumber")));
    return connected;
}

bool DabloDeviceInfo::Serial()
{
    const QString serial = DabloSuite::Option("SerialNumber");
    SetTitleString(tr("Serial number"), QStringLiteral("Serial number"));
    // The second argument of tr gives translators an entry of its own for this separator, apart
    // from the plain ": " that AppendValue uses.
    AppendStepString(
        tr(": ", "as separator 'Serial number: 1234'") + serial, QStringLiteral(": ") + serial);
    // DabloEmission::AllowsRetry compares this number with the connected instrument's. Without a
    // suite the step still passes.
    if (TestSuite* suite = GetParentSuite())
        suite->SetSerial(serial);
    return true;
}

bool DabloDeviceInfo::ChipID()
{
    const QString chip = DabloSuite::Option("ChipId");
    AppendValue(tr("Spectral Module ID"), QStringLiteral("Spectral Module ID"), chip);
    // SetChipID is called on a DabloSuite, so the suite is looked up by that type and may be null.
    if (DabloSuite* suite = DabloSuite::Of(*this))
        suite->SetChipID(chip);
    return true;
}

bool DabloDeviceInfo::Firmware()
{
    AppendValue(tr("Firmware"), QStringLiteral("Firmware"), DabloSuite::Option("VersionString"));
    // The calibration details go to the developer's text; the user's part stays empty.
    AppendStepString(QString(),
        QStringLiteral("\nCalibration Data Version: ") + DabloSuite::Option("Version")
            + QStringLiteral("\nCalibration Production Number: ")
            + DabloSuite::Option("ProductionNumber")
            + QStringLiteral("\nCalibration Integration Time: ")
            + DabloSuite::Option("CalibrationIntegrationTime"));
    return true;
}

bool DabloDeviceInfo::Supplier()
{
    AppendValue(tr("Supplier"), QStringLiteral("Supplier"), DabloSuite::Option("Supplier"));
    return true;
}

bool DabloDeviceInfo::MeasurementModes()
{
    QString modes = DabloSuite::Option("AvailableMeasurementModes");
    // The SDK separates the modes with semicolons. "SingleReflectance;SingleEmission" becomes
    // "[SingleReflectance, SingleEmission]" for the developer and, untranslated, "[Reflectance,
    // Emission]" for the user.
    modes.replace(QLatin1Char(';'), QStringLiteral(", "));
    // The copy keeps the SDK's own names for the developer. A mode without a replacement below
    // reaches the user under its SDK name.
    QString translated = modes;
    translated.replace(QStringLiteral("SingleReflectance"), tr("Reflectance"));
    translated.replace(QStringLiteral("SingleEmission"), tr("Emission"));
    translated.replace(QStringLiteral("SingleAmbientLight"), tr("Ambient Light"));
    translated.replace(QStringLiteral("ScanningReflectance"), tr("Reflectance Scan"));
    SetTitleString(tr("Measurement Modes"), QStringLiteral("Measurement Modes"));
    AppendStepString(tr(": ") + QLatin1Char('[') + translated + QLatin1Char(']'),
        QStringLiteral(": [") + modes + QLatin1Char(']'));
    return true;
}

bool DabloDeviceInfo::DeviceColor()
{
    // Any answer but exactly "yes", even an empty one, counts as white. The step logs nothing; the
    // emission test uses the result to choose the sheet's device type.
    if (DabloSuite* suite = DabloSuite::Of(*this))
        suite->SetWhiteDevice(DabloSuite::Option("IsLirra") != QLatin1String("yes"));
    return true;
}
