#include "Travo/TravoTestInfo.h"

#include <QDateTime>
#include <QLocale>

namespace {

constexpr int cOptionBuffer = 1024;
constexpr unsigned int cSerialNumber = 44402;
constexpr unsigned int cFirmwareVersion = 44420;
constexpr unsigned int cLastWhiteTransfer = 3001;

struct Key
{
    unsigned int id;
    const char* title;
};

// The information steps in run order, with their titles.
constexpr Key cKeys[] = {
    { cSerialNumber, QT_TRANSLATE_NOOP("TravoTestInfo", "Serial number Travo") },
    { cFirmwareVersion, QT_TRANSLATE_NOOP("TravoTestInfo", "Firmware version") },
    { 44101, QT_TRANSLATE_NOOP("TravoTestInfo", "Move speed") },
    { 44102, QT_TRANSLATE_NOOP("TravoTestInfo", "Scan speed") },
    { cLastWhiteTransfer, QT_TRANSLATE_NOOP("TravoTestInfo", "Last white transfer") },
    { 44423, QT_TRANSLATE_NOOP("TravoTestInfo", "Absolute home movements") },
    { 44424, QT_TRANSLATE_NOOP("TravoTestInfo", "Absolute movements") },
    { 44425, QT_TRANSLATE_NOOP("TravoTestInfo", "Absolute distance") },
    { 44427, QT_TRANSLATE_NOOP("TravoTestInfo", "Relative home movements") },
    { 44428, QT_TRANSLATE_NOOP("TravoTestInfo", "Relative movements") },
    { 44429, QT_TRANSLATE_NOOP("TravoTestInfo", "Relative distance") },
    { 44426, QT_TRANSLATE_NOOP("TravoTestInfo", "Resets") },
};

constexpr unsigned int cInternalIds[]
    = { 1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 2001, 2002,
          2003, 2004, 2005, 3000, 3001, 3002, 3003, 3100, 3101, 3102 };

const char* Title(unsigned int id)
{
    for (const Key& key : cKeys) {
        if (key.id == id)
            return key.title;
    }
    return nullptr;
}

} // namespace

TravoTestInfo::TravoTestInfo(NyvelSuite* suite)
    : NyvelSingleTest(tr("Open Travo instrument"), "Open Travo instrument", suite)
{
}

bool TravoTestInfo::AllowsRetry() const
{
    return false;
}

QString TravoTestInfo::FailTip() const
{
    return DefaultFailTip();
}

void TravoTestInfo::CreateTests()
{
    for (const Key& key : cKeys)
        AddStep([this, id = key.id] { return InfoStep(id); });
    AddStep([this] { return QueryInternalParameters(); });
}

void TravoTestInfo::TearDown() { }

QString TravoTestInfo::KeyStringUser(unsigned int id)
{
    const char* title = Title(id);
    return title ? tr(title) : QString();
}

QString TravoTestInfo::KeyString(unsigned int id)
{
    const char* title = Title(id);
    return title ? QString::fromLatin1(title) : QString();
}

bool TravoTestInfo::InfoStep(unsigned int id)
{
    SetTitleString(KeyStringUser(id), KeyString(id));
    const QString value = GetOption(int(id), cOptionBuffer);
    QString user = value;
    QString developer = value;
    if (id == cLastWhiteTransfer) {
        bool ok = false;
        const qint64 seconds = qint64(value.toUInt(&ok));
        const QDateTime when = QDateTime::fromSecsSinceEpoch(ok ? seconds : 0).toLocalTime();
        if (when.isValid()) {
            user = QLocale::system().toString(when, QLocale::ShortFormat);
            developer = when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        } else {
            user = tr("unknown");
        }
    } else if (id == cSerialNumber) {
        GetParentSuite()->SetSerial(value);
    } else if (id == cFirmwareVersion) {
        bool ok = false;
        const unsigned int version = value.toUInt(&ok);
        if (ok) {
            user = QStringLiteral("%1.%2").arg(version >> 8).arg(version & 0xFF, 2, 10, QChar('0'));
            developer = QStringLiteral("%1 (%2)").arg(user, value);
        } else {
            user = tr("unknown");
        }
    }
    AppendStepString(tr(": ") + user, ": " + developer);
    return true;
}

bool TravoTestInfo::QueryInternalParameters()
{
    SetTitleString(tr("Internal instrument parameters"), "Internal instrument parameters");
    for (const unsigned int id : cInternalIds)
        CreateInternalInfo(id);
    AppendStepResult(true);
    return true;
}

void TravoTestInfo::CreateInternalInfo(unsigned int id)
{
    AppendStepString(QString(),
        QStringLiteral("\n     ID %1 = %2").arg(id).arg(GetOption(int(id), cOptionBuffer)));
}
