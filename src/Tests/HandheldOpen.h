#pragma once

#include "Tests/CheckerException.h"

#include <QString>

#include <vector>

// The open test that both handheld families share, over the family's test base: the connection
// step, and the open step with, when the instrument refuses to open, its memory image in the log
// (or why it could not be read), a second open whatever that gives, and a box for a corrupted or
// busy instrument, through the SDK calls and codes of the family's test base. Family is the
// family's open test: it names its Inspection reader and DataFile packer, its English texts
// (translated by Family::tr), its LastError, and Opened, what an opened instrument is checked for
// (throws to refuse it).
template <class Family, class FamilyTest> class HandheldOpen : public FamilyTest
{
public:
    using Sdk = typename FamilyTest::Sdk;

    using FamilyTest::FamilyTest;

    bool AllowsRetry() const override { return false; }
    QString FailTip() const override { return this->DefaultFailTip(); }
    void TearDown() override { }

    void CreateTests() override
    {
        this->AddStep([this] { return Connection(); });
        this->AddStep([this] { return Open(); });
    }

    // The device-data block of the instrument's memory, or an empty text; then failure tells
    // why.
    QString DeviceInspection(QString& failure)
    {
        typename Family::Inspection inspection;
        try {
            inspection = Family::Inspection::Read(this->Dev());
        } catch (const CheckerException& error) {
            failure = QString::fromUtf8(error.what());
            return QString();
        }
        // Only what the instrument wrote; the directory in the image names the instrument.
        const std::vector<unsigned char> image = inspection.WrittenMemory();
        bool found = false;
        const unsigned int serial = Family::DataFile::ExtractSerialNumber(image, found);
        return Family::DataFile::CreateDeviceData(inspection.ToData(serial, image), failure);
    }

private:
    bool Connection()
    {
        this->SetTitleString(Family::tr(Family::cConnection), Family::cConnection);
        const auto status = Sdk::GetConnectionStatus(this->Dev());
        const bool passed
            = status == Sdk::StatusConnected || status == (Sdk::StatusConnected | Sdk::StatusOpen);
        this->AppendStepResult(passed);
        if (status == 0) {
            this->AppendStepString(" (" + Family::tr(Family::cDisconnected) + ")",
                QStringLiteral(" (") + Family::cDisconnected + ")");
        } else if (status == (Sdk::StatusConnected | Sdk::StatusOpen)) {
            this->AppendStepString(QString(), " (Device was already open)");
            Sdk::CloseDevice(this->Dev());
        } else if (status != Sdk::StatusConnected) {
            this->AppendStepString(QString(), this->SdkErrorDetail());
        }
        return passed;
    }

    bool Open()
    {
        this->SetTitleString(Family::tr(Family::cOpen), Family::cOpen);
        this->AppendStepString(QString(), " '" + this->GetOption("DevicePath") + "'");
        const auto result = Sdk::OpenDevice(this->Dev());
        if (result == Sdk::Success) {
            // A revision the program refuses is the step's only verdict.
            static_cast<Family&>(*this).Opened();
            this->AppendStepResult(true);
            return true;
        }

        QString message = Family::LastError();
        QString failure;
        const QString block = DeviceInspection(failure);
        if (block.isEmpty())
            message += "\n  Inspection: " + failure;
        else
            this->GetParentSuite()->AddDeviceData(block);
        Sdk::OpenDevice(this->Dev());

        if (result == Sdk::Corrupted) {
            this->SetCustomFailTip(Family::tr(Family::cCorruptedTip));
            this->ShowMessage(Family::tr(Family::cCorruptedTitle), this->CustomFailTip());
        } else if (result == Sdk::InUse) {
            this->SetCustomFailTip(Family::tr(Family::cInUseTip));
            this->ShowMessage(Family::tr(Family::cInUseTitle), this->CustomFailTip());
        }
        throw CheckerException(message);
    }
};
