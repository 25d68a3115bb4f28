/*
 * Turns the SDK's options, result codes and device events into the texts that the tests write.
 * Results and events come in two forms, an untranslated one for the developer and a translated one
 * for the user. Both event functions draw on the same EventText table, so their wording cannot
 * drift apart. SdkFailure is the common end of a step whose SDK call was refused.
 */
#include "Orvo/NyvelSingleTest.h"

#include "Tests/HandheldResultTexts.h"

#include <boost/format.hpp>

#include <cstdint>

NyvelSingleTest::NyvelSingleTest(
    const QString& userName, const QString& developerName, NyvelSuite* suite)
    : NyvelTest(userName, developerName, suite)
{
}

bool NyvelSingleTest::IsOrvoOpen() const
{
    const std::uint32_t status = NYVEL_GetConnectionStatus(GetParentSuite()->Dev());
    // Either bit is enough, so an instrument counts both before and after it has been opened.
    return (status & (NYVEL_STATUS_CONNECTED | NYVEL_STATUS_OPEN)) != 0;
}

int NyvelSingleTest::SetOption(const char* key, const char* value)
{
    return int(NYVEL_SetOption(Dev(), key, value));
}

std::string NyvelSingleTest::OptionKey(int id)
{
    // With id 7 the key is "NYVELT_7" when the table has that option, and "7" otherwise.
    return (boost::format(IsTravoOption(id) ? "NYVELT_%1%" : "%1%") % id).str();
}

bool NyvelSingleTest::IsTravoOption(int id)
{
    return IsTableOption(id);
}

QString NyvelSingleTest::ResultString(unsigned int code)
{
    // The family's own texts, handed to the shared lookup together with the code; static, so the
    // table is built once.
    static const HandheldResultTexts::Table cTableTexts = {
        { NYVEL_ERR_NOT_MOUNTED, "Orvo not mounted properly on Travo" },
        { NYVEL_ERR_WHITE_TILE_DIRTY, "Travo white tile dirty" },
        { NYVEL_ERR_SDK_VERSION, "NyvelSDK version requirement" },
    };
    return HandheldResultTexts::Developer(code, cTableTexts);
}

QString NyvelSingleTest::ResultStringUser(unsigned int code)
{
    // A code without a case gives an empty string. NYVEL_ERR_SDK_VERSION is one of these, although
    // the developer's table has a text for it.
    switch (code) {
    case NYVEL_OK:
        return tr("No error");
    case NYVEL_ERR_DEVICE_NOT_CONNECTED:
        return tr("Instrument disconnected");
    case NYVEL_ERR_IN_USE:
        return tr("Instrument is already in use");
    case NYVEL_ERR_USB_POWER:
        return tr("USB power problem");
    case NYVEL_ERR_INSUFFICIENT_MOVEMENT:
        return tr("Insufficient movement");
    case NYVEL_ERR_EXCESSIVE_MOVEMENT:
        return tr("Excessive movement");
    case NYVEL_ERR_EARLY_SCAN_START:
        return tr("Early scan start");
    case NYVEL_ERR_NOT_MOVED:
        return tr("Instrument not moved");
    case NYVEL_ERR_CORRUPTED:
        return tr("Instrument corrupted");
    case NYVEL_ERR_WAVELENGTH_SHIFT:
        return tr("Wavelength shift");
    case NYVEL_ERR_BUTTON_PRESSED:
        return tr("Button pressed");
    case NYVEL_ERR_BUTTON_NOT_PRESSED:
        return tr("Button not pressed");
    case NYVEL_ERR_POSITION_NOT_REACHED:
        return tr("Position not reached");
    case NYVEL_ERR_ILLEGAL_POSITION:
        return tr("Illegal position");
    case NYVEL_ERR_NOT_MOUNTED:
        return tr("Orvo not mounted properly on Travo");
    case NYVEL_ERR_WHITE_TILE_DIRTY:
        return tr("Travo white tile dirty");
    default:
        return QString();
    }
}

namespace {

// The device events with a text, in both channels.
const char* EventText(unsigned int event)
{
    // QT_TRANSLATE_NOOP marks a text for the translation files but returns it unchanged, so one
    // literal serves both channels. A new event needs a case only here.
    switch (event) {
    case NYVEL_EVENT_BUTTON_PRESSED:
        return QT_TRANSLATE_NOOP("NyvelSingleTest", "Orvo button pressed");
    case NYVEL_EVENT_READY_TO_SCAN:
        return QT_TRANSLATE_NOOP("NyvelSingleTest", "Orvo ready to scan");
    case NYVEL_EVENT_ORVO_ATTACHED:
        return QT_TRANSLATE_NOOP("NyvelSingleTest", "Orvo attached");
    case NYVEL_EVENT_ORVO_DISCONNECTED:
        return QT_TRANSLATE_NOOP("NyvelSingleTest", "Orvo disconnected");
    case NYVEL_EVENT_TABLE_ATTACHED:
        return QT_TRANSLATE_NOOP("NyvelSingleTest", "Travo attached");
    case NYVEL_EVENT_TABLE_DISCONNECTED:
        return QT_TRANSLATE_NOOP("NyvelSingleTest", "Travo disconnected");
    default:
        return nullptr;
    }
}

} // namespace

QString NyvelSingleTest::EventString(unsigned int event)
{
    const char* text = EventText(event);
    // The developer sees an event without a text as its bare number, so it can still be identified
    // in the record.
    return text ? QString::fromLatin1(text) : QString::number(event);
}

QString NyvelSingleTest::EventStringUser(unsigned int event)
{
    const char* text = EventText(event);
    // tr() looks the text up under this class's name, so the context in the macros above must stay
    // "NyvelSingleTest" or the translations are not found.
    return text ? tr(text) : QString();
}

bool NyvelSingleTest::SdkFailure()
{
    AppendStepResult(false);
    // The first argument is the user's text; it stays empty because the SDK's detail is meant for
    // the developer.
    AppendStepString(QString(), SdkErrorDetail());
    // The fixed false lets a caller write "result == NYVEL_OK || test.SdkFailure()" and have the
    // step both recorded and failed, as NyvelHandheld::Check does.
    return false;
}
