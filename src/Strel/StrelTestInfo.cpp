/*
 * Reads the instrument's identity through SDK options and writes it into the step texts. The steps
 * for power and calibration data judge a "yes" and show the user a message on failure; the others
 * append the option's text to the title. The serial number also goes to the suite, and the
 * calibration date is checked for its form before it is rewritten.
 */
#include "Strel/StrelTestInfo.h"

#include <QRegularExpression>

namespace {

// Bits of the device type option.
constexpr int cTypeWide = 2;
// The bit says that something is absent, so DeviceTypeId prints "UVCut" when it is clear.
constexpr int cTypeWithoutUvCut = 1;

} // namespace

StrelTestInfo::StrelTestInfo(StrelSuite* suite)
    : StrelSingleTest(tr("Instrument information"), "Instrument information", suite)
{
}

bool StrelTestInfo::AllowsRetry() const
{
    return false;
}

void StrelTestInfo::CreateTests()
{
    // Power is asked first, before the steps that read the instrument's data.
    AddStep([this] { return DevicePower(); });
    AddStep([this] { return CalibrationData(); });
    AddStep([this] { return SerialStep(); });
    AddStep([this] { return DeviceTypeId(); });
    AddStep([this] { return WhiteTileId(); });
    AddStep([this] { return FirmwareVersion(); });
    AddStep([this] { return CalibrationDate(); });
}

void StrelTestInfo::AppendText(const QString& text)
{
    // The option's text goes unchanged into both texts; just the separator is translated for the
    // user.
    AppendStepString(tr(": ") + text, ": " + text);
}

bool StrelTestInfo::DevicePower()
{
    SetTitleString(tr("Device power", "is device powered?"), "Device power");
    if (IsOptionYes("24104")) {
        AppendStepResult(true);
        return true;
    }
    const QString tip = tr("Please power on your Strel.");
    SetCustomFailTip(tip);
    // The message is shown before the failed result is written; CalibrationData, through
    // CheckOption, writes the result first.
    ShowMessage(tr("Strel is not responding"), tip);
    AppendStepResult(false);
    AppendErrorSuffix();
    return false;
}

bool StrelTestInfo::CalibrationData()
{
    SetTitleString(tr("Calibration data", "test name"), "Calibration data");
    if (CheckOption("24103"))
        return true;
    const QString tip
        = tr("This instrument is corrupted.\nPlease contact Korvel Customer Service.");
    SetCustomFailTip(tip);
    ShowMessage(tr("Strel corrupt"), tip);
    return false;
}

bool StrelTestInfo::SerialStep()
{
    SetTitleString(tr("Serial number Strel"), "Serial number Strel");
    const QString serial = GetOption("24105");
    // Covers a null answer as well as an empty text. The suite is then given no serial number.
    if (serial.isEmpty()) {
        AppendStepString(tr(": ") + tr("Unknown"), ": Unknown");
        return false;
    }
    AppendText(serial);
    // GetParentSuite casts dynamically and gives null when the parent is not a StrelSuite.
    if (StrelSuite* suite = GetParentSuite())
        suite->SetSerial(serial);
    return true;
}

bool StrelTestInfo::DeviceTypeId()
{
    SetTitleString(tr("Type"), "Type");
    AppendStepString(tr(": "), ": ");
    const QString text = GetOption("24102");
    const int type = text.toInt(nullptr, 10);
    // The parts follow each other without a blank: "2" reads ": A3+UVCut", "3" reads ": A3+" and
    // "1" leaves just ": ".
    if (type & cTypeWide)
        AppendStepString(tr("A3+", "Strel device type"), "A3+");
    if (!(type & cTypeWithoutUvCut))
        AppendStepString(tr("UVCut", "Strel device type"), "UVCut");
    // The empty first argument keeps the raw number out of the user's text; the developer's reads
    // ": A3+UVCut (2)".
    AppendStepString(QString(), QStringLiteral(" (%1)").arg(text));
    return true;
}

bool StrelTestInfo::WhiteTileId()
{
    SetTitleString(tr("White tile ID"), "White tile ID");
    AppendText(GetOption("24106"));
    return true;
}

bool StrelTestInfo::FirmwareVersion()
{
    SetTitleString(tr("Firmware version"), "Firmware version");
    AppendText(GetOption("24101"));
    return true;
}

bool StrelTestInfo::CalibrationDate()
{
    SetTitleString(tr("Calibration date"), "Calibration date");
    // The option holds year and month, two digits each: "1403" is 03/2014.
    const QString text = GetOption("24107");
    // Demands four digits with a month from 01 to 12, so "1413" and an empty answer are refused.
    // The slicing below relies on this.
    static const QRegularExpression yearMonth(QStringLiteral("^[0-9]{2}(0[1-9]|1[0-2])$"));
    if (!yearMonth.match(text).hasMatch()) {
        AppendStepResult(false);
        AppendStepString(" (" + tr("Unreadable date: '%1'").arg(text) + ")",
            QStringLiteral(" (Unreadable date: '%1')").arg(text));
        return false;
    }
    // The century is fixed: the year digits always follow "20".
    AppendText(text.right(2) + "/20" + text.left(2));
    return true;
}
