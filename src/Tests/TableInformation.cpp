/*
 * Turns a table's raw option texts into step texts for the user and the developer. One ordered
 * list drives it: InfoIds gives its numbers as the run order, and TitleUser and Title look up the
 * same entry. InfoStep reads a value through the caller's Reader, shapes it with Show and appends
 * it to the test. InternalParameters uses neither the list nor Show and writes the values as read.
 */
#include "Tests/TableInformation.h"

#include "Tests/SingleTest.h"
#include "Tests/TestSuite.h"

#include <QDateTime>
#include <QLocale>

namespace {

constexpr unsigned int cFirmwareVersion = 44420;
constexpr unsigned int cLastWhiteTransfer = 3001;

struct Key
{
    unsigned int id;
    const char* title;
};

// The order here is the run order. Titles are only marked for translation and stay English, so
// Title can return them as they are while TitleUser translates them on each call.
constexpr Key cKeys[] = {
    { TableInformation::cSerialNumber, nullptr },
    { cFirmwareVersion, QT_TRANSLATE_NOOP("TableInformation", "Firmware version") },
    { 44101, QT_TRANSLATE_NOOP("TableInformation", "Move speed") },
    { 44102, QT_TRANSLATE_NOOP("TableInformation", "Scan speed") },
    { cLastWhiteTransfer, QT_TRANSLATE_NOOP("TableInformation", "Last white transfer") },
    { 44423, QT_TRANSLATE_NOOP("TableInformation", "Absolute home movements") },
    { 44424, QT_TRANSLATE_NOOP("TableInformation", "Absolute movements") },
    { 44425, QT_TRANSLATE_NOOP("TableInformation", "Absolute distance") },
    { 44427, QT_TRANSLATE_NOOP("TableInformation", "Relative home movements") },
    { 44428, QT_TRANSLATE_NOOP("TableInformation", "Relative movements") },
    { 44429, QT_TRANSLATE_NOOP("TableInformation", "Relative distance") },
    { 44426, QT_TRANSLATE_NOOP("TableInformation", "Resets") },
};

// Gives null both for the serial number, whose entry has no title, and for a number not in the
// list; callers turn either into an empty string.
const char* KeyTitle(unsigned int id)
{
    for (const Key& key : cKeys) {
        if (key.id == id)
            return key.title;
    }
    return nullptr;
}

} // namespace

const std::vector<unsigned int>& TableInformation::InfoIds()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<unsigned int> ids = [] {
        std::vector<unsigned int> all;
        for (const Key& key : cKeys)
            all.push_back(key.id);
        return all;
    }();
    return ids;
}

QString TableInformation::TitleUser(unsigned int id)
{
    const char* title = KeyTitle(id);
    return title ? tr(title) : QString();
}

QString TableInformation::Title(unsigned int id)
{
    const char* title = KeyTitle(id);
    return title ? QString::fromLatin1(title) : QString();
}

TableInformation::Shown TableInformation::Show(unsigned int id, const QString& value)
{
    // Both texts start as the raw value, so options without a special form pass through unchanged.
    Shown shown { value, value };
    if (id == cLastWhiteTransfer) {
        bool ok = false;
        const qint64 seconds = qint64(value.toUInt(&ok));
        const QDateTime when = QDateTime::fromSecsSinceEpoch(ok ? seconds : 0).toLocalTime();
        if (when.isValid()) {
            // The user's text follows the system locale; the developer's has a fixed form that
            // reads the same on every machine.
            shown.user = QLocale::system().toString(when, QLocale::ShortFormat);
            shown.developer = when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        } else {
            shown.user = tr("unknown");
        }
    } else if (id == cFirmwareVersion) {
        bool ok = false;
        const unsigned int version = value.toUInt(&ok);
        if (ok) {
            // The low byte is the minor number, padded to two digits, and the bits above it are
            // the major: 261 is 1 * 256 + 5 and gives "1.05", for the developer "1.05 (261)".
            shown.user
                = QStringLiteral("%1.%2").arg(version >> 8).arg(version & 0xFF, 2, 10, QChar('0'));
            shown.developer = QStringLiteral("%1 (%2)").arg(shown.user, value);
        } else {
            shown.user = tr("unknown");
        }
    }
    return shown;
}

bool TableInformation::InfoStep(SingleTest& test, unsigned int id, const QString& titleUser,
    const QString& title, const Reader& read)
{
    test.SetTitleString(titleUser, title);
    const QString value = read(id);
    // The suite gets the value as read, before Show shapes it.
    if (id == cSerialNumber)
        test.GetParentSuite()->SetSerial(value);
    const Shown shown = Show(id, value);
    test.AppendStepString(tr(": ") + shown.user, ": " + shown.developer);
    return true;
}

bool TableInformation::InternalParameters(SingleTest& test, const Reader& read)
{
    static const unsigned int cInternalIds[]
        = { 1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 2001,
              2002, 2003, 2004, 2005, 3000, 3001, 3002, 3003, 3100, 3101, 3102 };
    test.SetTitleString(tr("Internal instrument parameters"), "Internal instrument parameters");
    // The empty user text keeps the list out of the user's log. A value 7 for 1001 gives the
    // developer the line "ID 1001 = 7".
    for (const unsigned int id : cInternalIds)
        test.AppendStepString(QString(), QStringLiteral("\n     ID %1 = %2").arg(id).arg(read(id)));
    test.AppendStepResult(true);
    return true;
}
