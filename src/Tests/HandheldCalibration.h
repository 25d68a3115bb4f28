#pragma once

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <iterator>

// The calibration steps' pieces that the handheld families share, over the family's test base,
// SDK calls and codes (Handheld, as for HandheldEmission): the colorimetry of a spot mode, the
// verdict and report after the calibration, and the troubleshooting tip after a failed test.
template <class Handheld> class HandheldCalibration
{
public:
    using Test = typename Handheld::Test;

    // The measurement mode, then D50, two degrees and CIELab; false once a setting is refused,
    // with the step failed.
    static bool SetColorimetry(Test& test, const char* mode)
    {
        const char* const settings[][2] = {
            { "MeasurementMode", mode },
            { "Colorimetric.Illumination", "D50" },
            { "Colorimetric.Observer", "TwoDegree" },
            { "ColorSpaceDescription.Type", "CIELab" },
        };
        for (const auto& setting : settings) {
            if (!Handheld::Check(test, Handheld::SetOption(test.Dev(), setting[0], setting[1])))
                return false;
        }
        return true;
    }

    // After the calibration call's result code: the verdict and report(restored), the lamp's
    // report, which clears restored when the instrument was left in another mode. A refused
    // calibration fails with the code's text for the user and the SDK's error for the
    // developer; a USB power problem gets usbTip as the fail tip. True when the step passed.
    template <typename Report>
    static bool Finish(Test& test, unsigned int code, const QString& usbTip, Report report)
    {
        bool restored = true;
        if (code != Handheld::Success) {
            test.AppendStepResult(false);
            const QString user = Test::ResultStringUser(code);
            test.AppendStepString(
                user.isEmpty() ? QString() : QStringLiteral(" (") + user + QLatin1Char(')'),
                Test::SdkErrorDetail());
            AppendReport(test, report(restored));
            if (code == Handheld::UsbPowerProblem)
                test.SetCustomFailTip(usbTip);
            return false;
        }
        const QString text = report(restored);
        test.AppendStepResult(restored);
        AppendReport(test, text);
        return restored;
    }

    // "WLS=" and the wavelength shift when the instrument has a wavelength LED, else empty.
    static QString WavelengthShift(const Test& test)
    {
        if (test.GetOption("HasWavelengthLed") != QLatin1String("1"))
            return QString();
        return QStringLiteral("WLS=") + test.GetOption(cWavelengthShiftOption, cBufferSize);
    }

    static void AppendReport(Test& test, const QString& report)
    {
        if (!report.isEmpty())
            test.AppendStepString(QString(), QStringLiteral(" (") + report + QLatin1Char(')'));
    }

    // The test's own fail tip, else Family's troubleshooting lines (Family::cFailTip, English,
    // translated in Family's context), one a line.
    template <class Family> static QString FailTip(const Test& test)
    {
        const QString custom = test.CustomFailTip();
        if (!custom.isEmpty())
            return custom;
        QStringList lines;
        for (const char* line : Family::cFailTip)
            lines << Family::tr(line);
        return lines.join(QLatin1Char('\n'));
    }

private:
    static constexpr int cWavelengthShiftOption = 28050;
    static constexpr int cBufferSize = 1024;
};
