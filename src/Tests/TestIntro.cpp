/*
 * Writes the facts about the run into the log, one step each, with a localized text for the user
 * and an English one for the developer. The SDK versions come from a process-wide list that
 * SetSdkVersions fills under a mutex; CreateTests takes a copy, so the list must be set before the
 * steps are created.
 */
#include "Tests/TestIntro.h"

#include "Core/Version.h"
#include "Utilities/System/SystemVersion.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>

using namespace Korvel::Utilities::System;

namespace {

QMutex gSdkVersionsMutex;

// Built at first use. The caller must hold gSdkVersionsMutex while it uses the reference.
std::vector<TestIntro::SdkVersion>& SdkVersionList()
{
    static std::vector<TestIntro::SdkVersion> versions;
    return versions;
}

std::vector<TestIntro::SdkVersion> SdkVersions()
{
    // The copy is made under the lock, so callers can loop over it without holding the mutex.
    QMutexLocker lock(&gSdkVersionsMutex);
    return SdkVersionList();
}

} // namespace

void TestIntro::SetSdkVersions(const std::vector<SdkVersion>& xVersions)
{
    QMutexLocker lock(&gSdkVersionsMutex);
    // Replaces the earlier list. Just the family pointers are copied, so their texts must stay
    // alive until the steps have run.
    SdkVersionList() = xVersions;
}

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
    // Each step captures its own copy of the entry, as the list looped over here is gone when the
    // steps run.
    for (const SdkVersion& version : SdkVersions())
        AddStep([this, version] { return DriverVersion(version); });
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
    // Version 2.5 in a 64-bit build gives ": 2.5, 64-bit".
    AppendStepString(
        tr(": %1, %2-bit", "eg 'Application version: 2.5, 32-bit'").arg(version).arg(bits),
        QString(": %1, %2-bit").arg(version).arg(bits));
    return true;
}

bool TestIntro::DriverVersion(const SdkVersion& xVersion)
{
    const QString family = QString::fromLatin1(xVersion.family);
    SetTitleString(tr("SDK version %1").arg(family), QString("SDK version %1").arg(family));
    AppendStepString(tr(": "), ": ");
    // Asked when the step runs, so the log shows the SDK that this run uses.
    AppendStepString(xVersion.version(), QString());
    return true;
}

bool TestIntro::Platform()
{
    SetTitleString(tr("Platform"), "Platform");
    AppendStepString(tr(": ") + QString::fromStdString(GetOSDescription()),
        ": " + QString::fromStdString(GetLongOSDescription()));
    return true;
}
