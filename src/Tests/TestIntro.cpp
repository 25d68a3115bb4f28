#include "Tests/TestIntro.h"

#include "Core/Version.h"
#include "Tests/InstrumentModels.h"
#include "Utilities/System/SystemVersion.h"

#include <QDateTime>
#include <QLocale>

using namespace Korvel::Utilities::System;

TestIntro::TestIntro(TestSuite* suite)
    : SingleTest(tr("General Information"), "General Information", suite)
{
}

bool TestIntro::AllowsRetry() const
{
    return false;
}

void TestIntro::CreateTests()
{
    AddStep([this] { return DateAndTime(); });
    AddStep([this] { return ApplicationVersion(); });
    for (const InstrumentFamily* family : InstrumentModels::Families())
        AddStep([this, family] { return DriverVersion(*family); });
    AddStep([this] { return Platform(); });
}

bool TestIntro::DateAndTime()
{
    SetTitleString(tr("Date and Time"), "Date and Time");
    const QString local
        = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const QString iso = QDateTime::currentDateTime().toString(Qt::ISODate);
    AppendStepString(tr(": ") + local, ": " + iso);
    return true;
}

bool TestIntro::ApplicationVersion()
{
    SetTitleString(tr("Application version"), "Application version");
    const QString version = QString::fromLatin1(Quillon::VersionApp());
    const int bits = GetExecutableBitSize();
    AppendStepString(
        tr(": %1, %2-bit", "eg 'Application version: 2.5, 32-bit'").arg(version).arg(bits),
        QString(": %1, %2-bit").arg(version).arg(bits));
    return true;
}

bool TestIntro::DriverVersion(const InstrumentFamily& xFamily)
{
    const QString family = QString::fromLatin1(xFamily.name.source);
    SetTitleString(tr("SDK version %1").arg(family), QString("SDK version %1").arg(family));
    AppendStepString(tr(": "), ": ");
    // Asked when the step runs, so the log shows the SDK that this run uses.
    AppendStepString(xFamily.sdkVersion(), QString());
    return true;
}

bool TestIntro::Platform()
{
    SetTitleString(tr("Platform"), "Platform");
    AppendStepString(tr(": ") + QString::fromStdString(GetOSDescription()),
        ": " + QString::fromStdString(GetLongOSDescription()));
    return true;
}
