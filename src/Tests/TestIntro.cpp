#include "Tests/TestIntro.h"

#include "Core/Version.h"
#include "Dablo/DabloSuite.h"
#include "Glimo2/Glimo2Suite.h"
#include "Orvo/NyvelSuite.h"
#include "Orvo3/Orvo3Suite.h"
#include "Strel/StrelSuite.h"
#include "Travo/TravoSuite.h"
#include "Travo3/Travo3Suite.h"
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
    AddStep([this] { return DriverVersionOrvo(); });
    AddStep([this] { return DriverVersionTravo(); });
    AddStep([this] { return DriverVersionOrvo3(); });
    AddStep([this] { return DriverVersionTravo3(); });
    AddStep([this] { return DriverVersionStrel(); });
    AddStep([this] { return DriverVersionDablo(); });
    AddStep([this] { return DriverVersionGlimo2(); });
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

bool TestIntro::DriverVersionOrvo()
{
    return DriverVersion("Orvo", &NyvelSuite::SDKVersion);
}

bool TestIntro::DriverVersionTravo()
{
    return DriverVersion("Travo", &TravoSuite::SDKVersion);
}

bool TestIntro::DriverVersionOrvo3()
{
    return DriverVersion("Orvo3", &Orvo3Suite::SDKVersion);
}

bool TestIntro::DriverVersionTravo3()
{
    return DriverVersion("Travo3", &Travo3Suite::SDKVersion);
}

bool TestIntro::DriverVersionStrel()
{
    return DriverVersion("Strel", &StrelSuite::SDKVersion);
}

bool TestIntro::DriverVersionDablo()
{
    return DriverVersion("Dablo", &DabloSuite::SDKVersion);
}

bool TestIntro::DriverVersionGlimo2()
{
    return DriverVersion("Glimo2", &Glimo2Suite::SDKVersion);
}

bool TestIntro::DriverVersion(const QString& family, QString (*version)())
{
    SetTitleString(tr("SDK version %1").arg(family), QString("SDK version %1").arg(family));
    AppendStepString(tr(": "), ": ");
    // Asked when the step runs, so the log shows the SDK that this run uses.
    AppendStepString(version(), QString());
    return true;
}

bool TestIntro::Platform()
{
    SetTitleString(tr("Platform"), "Platform");
    AppendStepString(tr(": ") + QString::fromStdString(GetOSDescription()),
        ": " + QString::fromStdString(GetLongOSDescription()));
    return true;
}
