/*
 * Turns SDK options, errors, result codes and events into log texts and verdicts. CallCheck is the
 * centre: a test gives it the result of an SDK call, and it logs the error text and, on a refusal,
 * the failed verdict. Developer texts are plain English literals and user texts go through tr, so
 * a new code needs an entry on both sides.
 */
#include "Orvo3/Orvo3SingleTest.h"

#include "Tests/HandheldResultTexts.h"

#include <boost/format.hpp>

Orvo3SingleTest::Orvo3SingleTest(
    const QString& userName, const QString& developerName, Orvo3Suite* suite)
    : Orvo3Test(userName, developerName, suite)
{
}

bool Orvo3SingleTest::IsOrvo3Open() const
{
    // Either bit is enough; only a status with neither bit gives false.
    return (ORVO3_GetConnectionStatus(Dev()) & (ORVO3_StatusConnected | ORVO3_StatusOpen)) != 0;
}

ORVO3_ResultType Orvo3SingleTest::SetOption(const char* key, const char* value)
{
    return ORVO3_SetOption(Dev(), key, value);
}

std::string Orvo3SingleTest::OptionKey(int id)
{
    // Option 12 gives "12", or "ORVO3T_12" when it belongs to the table.
    return (boost::format(IsTravo3Option(id) ? "ORVO3T_%1%" : "%1%") % id).str();
}

bool Orvo3SingleTest::IsTravo3Option(int id)
{
    return IsTableOption(id);
}

bool Orvo3SingleTest::CheckLastError() const
{
    return !GetOption("LastError").isEmpty();
}

void Orvo3SingleTest::AppendSdkErrorText()
{
    const QString text = GetGlobalOption("LastErrorText");
    // The empty first argument keeps this text out of the user's log.
    if (!text.isEmpty())
        AppendStepString(QString(), " (" + text + " - " + GetGlobalOption("LastErrorNumber") + ")");
}

bool Orvo3SingleTest::CallCheck(ORVO3_ResultType result)
{
    // Logged before the result is tested, so a text left by a successful call still shows, and on
    // a refusal it stands ahead of the verdict.
    AppendSdkErrorText();
    if (result == ORVO3_Success)
        return true;
    // Success adds no verdict, so a test can chain calls and judge once at the end; after false
    // the verdict is already written and the caller just returns.
    AppendStepResult(false);
    return false;
}

bool Orvo3SingleTest::SetChecked(const char* key, const char* value)
{
    return CallCheck(SetOption(key, value));
}

QString Orvo3SingleTest::ResultString(unsigned int code)
{
    // Built once, on the first call, then handed with each code to the shared lookup.
    static const HandheldResultTexts::Table cTableTexts = {
        { 2004, "Orvo 3 not mounted properly on Orvo3Travo" },
        { 2005, "Orvo3Travo white tile dirty" },
        { 2006, "Orvo3SDK version requirement" },
    };
    return HandheldResultTexts::Developer(code, cTableTexts);
}

QString Orvo3SingleTest::ResultStringUser(unsigned int code)
{
    switch (code) {
    case 0:
        return tr("No error");
    case 12:
        return tr("Instrument disconnected");
    case 51:
        return tr("Instrument is already in use");
    case 53:
        return tr("USB power problem");
    case 62:
        return tr("Insufficient movement");
    case 63:
        return tr("Excessive movement");
    case 64:
        return tr("Early scan start");
    case 67:
        return tr("Instrument not moved");
    case 71:
        return tr("Instrument corrupted");
    case 72:
        return tr("Wavelength shift");
    case 1000:
        return tr("Button pressed");
    case 1001:
        return tr("Button not pressed");
    case 2002:
        return tr("Position not reached");
    case 2003:
        return tr("Illegal position");
    case 2004:
        return tr("Orvo 3 not mounted properly on Travo 3");
    case 2005:
        return tr("Travo 3 white tile dirty");
    // Any code not listed gives an empty string, including 2006, which has a developer text above.
    default:
        return QString();
    }
}

QString Orvo3SingleTest::EventString(unsigned int event)
{
    switch (event) {
    case ORVO3_EventButtonPressed:
        return QStringLiteral("Orvo 3 button pressed");
    case ORVO3_EventReadyToScan:
        return QStringLiteral("Orvo 3 ready to scan");
    case ORVO3_EventAttached:
        return QStringLiteral("Orvo 3 attached");
    case ORVO3_EventDisconnected:
        return QStringLiteral("Orvo 3 disconnected");
    case ORVO3_EventTableAttached:
        return QStringLiteral("Orvo3Travo attached");
    case ORVO3_EventTableDisconnected:
        return QStringLiteral("Orvo3Travo disconnected");
    default:
        // The number keeps an event without a text identifiable for the developer.
        return QString::number(event);
    }
}

QString Orvo3SingleTest::EventStringUser(unsigned int event)
{
    switch (event) {
    case ORVO3_EventButtonPressed:
        return tr("Orvo 3 button pressed");
    case ORVO3_EventReadyToScan:
        return tr("Orvo 3 ready to scan");
    case ORVO3_EventAttached:
        return tr("Orvo 3 attached");
    case ORVO3_EventDisconnected:
        return tr("Orvo 3 disconnected");
    case ORVO3_EventTableAttached:
        return tr("Travo 3 attached");
    case ORVO3_EventTableDisconnected:
        return tr("Travo 3 disconnected");
    default:
        return QString();
    }
}
