#pragma once

#include "Tests/CheckerException.h"
#include "Tests/TranslatableText.h"
#include "Tests/UnusableAnswer.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <exception>

// The information test's entries that both handheld families share, over the family's test base.
// Family is the family's information test: it names its English texts (marked for translation in
// its own context, which Family::tr translates), its Inspection reader and DeviceData, the
// device-data block of an inspection for a serial number.
template <class Family, class FamilyTest> class HandheldInformation : public FamilyTest
{
public:
    using FamilyTest::FamilyTest;

    bool AllowsRetry() const override { return false; }
    void TearDown() override { }

    bool DeviceInspection()
    {
        Title(Family::cInspection);
        try {
            const auto inspection = Family::Inspection::Read(this->Dev());
            const unsigned int serial = this->GetOption("SerialNumber").toUInt();
            this->GetParentSuite()->AddDeviceData(Family::DeviceData(inspection, serial));
            this->AppendStepResult(true);
        } catch (const UnusableAnswer& error) {
            return Unusable(error);
        } catch (const CheckerException& error) {
            // A refused record leaves the entry without a verdict.
            this->AppendStepString(QString(), ": (" + QString::fromUtf8(error.what()) + ")");
        } catch (const std::exception& error) {
            // The packer refused what the instrument gave.
            return Unusable(error);
        } catch (...) {
            this->AppendStepString(QString(), ": (Unknown error)");
        }
        return true;
    }

    bool SerialStep()
    {
        const QString serial = this->GetOption("SerialNumber");
        this->GetParentSuite()->SetSerial(serial);
        return ValueStep(Family::cSerial, serial);
    }

    bool DeviceRevisionStep()
    {
        return ValueStep(Family::cRevision, this->GetOption("HWRevision"));
    }
    bool FirmwareVersion() { return OptionStep(Family::cFirmware, cOptionFirmware); }
    bool SpotCount() { return OptionStep(Family::cSpotCount, cOptionSpotCount); }
    bool ScanCount() { return OptionStep(Family::cScanCount, cOptionScanCount); }
    bool SpectralModuleId() { return OptionStep(Family::cSpectralModule, cOptionSpectralModule); }

    bool FactoryCalibration()
    {
        Title(Family::cFactoryCalibration);
        const QString raw = this->GetOption(cOptionFactoryCalibration, cBufferSize);
        const unsigned int n = raw.toUInt();
        const QDate date((n / 10000) % 10000, (n / 100) % 100, n % 100);
        this->AppendStepString(Colon() + QLocale::system().toString(date, QLocale::ShortFormat),
            ": " + date.toString(Qt::ISODate) + (date.isValid() ? QString() : raw));
        return true;
    }

    bool DeviceSupplier()
    {
        const QString supplier = this->GetOption("SupplierName");
        Title(Family::cSupplier);
        this->AppendStepString(Colon() + "'" + supplier + "'", ": '" + supplier + "'");
        return true;
    }

    bool ReCertification()
    {
        Title(Family::cRecertification);
        const QString seconds = this->GetOption(cOptionRecertification, cBufferSize);
        if (seconds.isEmpty() || seconds == "0")
            this->AppendStepString(Colon() + "-", ": -");
        else
            AppendMoment(seconds);
        return true;
    }

    bool WarrantyBegin()
    {
        Title(Family::cWarranty);
        AppendMoment(this->GetOption(cOptionWarranty, cBufferSize));
        return true;
    }

protected:
    static constexpr int cBufferSize = 1024;

    // Title, then ": " and the value in both channels.
    bool ValueStep(const char* title, const QString& value)
    {
        Title(title);
        this->AppendStepString(Colon() + value, ": " + value);
        return true;
    }
    bool OptionStep(const char* title, int option)
    {
        return ValueStep(title, this->GetOption(option, cBufferSize));
    }
    // The numbered option's seconds, one decimal, as a time of use.
    bool SecondsStep(const char* title, int option)
    {
        Title(title);
        const float seconds = this->GetOption(option, cBufferSize).toFloat();
        const QString text = QString::number(seconds, 'f', 1);
        this->AppendStepString(
            Colon() + Family::tr(Family::cSeconds.source, Family::cSeconds.comment).arg(text),
            ": " + text + " seconds");
        return true;
    }
    void Title(const char* title) { this->SetTitleString(Family::tr(title), title); }
    static QString Colon() { return Family::tr(Family::cColon); }

private:
    // Numbered options of the instrument's records.
    static constexpr int cOptionFirmware = 28001;
    static constexpr int cOptionSpotCount = 10002;
    static constexpr int cOptionScanCount = 10003;
    static constexpr int cOptionFactoryCalibration = 3007;
    static constexpr int cOptionSpectralModule = 28042;
    static constexpr int cOptionRecertification = 13002;
    static constexpr int cOptionWarranty = 13001;

    // An answer the inspection cannot use fails the step with its reason.
    bool Unusable(const std::exception& error)
    {
        this->AppendStepResult(false);
        this->AppendStepString(QString(), " (" + QString::fromUtf8(error.what()) + ")");
        return false;
    }
    // A moment given in seconds since 1970-01-01 UTC, local time in both channels.
    void AppendMoment(const QString& seconds)
    {
        const QDateTime moment
            = QDateTime::fromSecsSinceEpoch(seconds.toUInt(), Qt::UTC).toLocalTime();
        this->AppendStepString(Colon() + QLocale::system().toString(moment, QLocale::ShortFormat),
            ": " + moment.toString(Qt::ISODate));
    }
};
