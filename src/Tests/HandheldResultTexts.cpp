/*
 * Turns a numeric SDK result code into text by trying two lookup tables in turn and falling back
 * to the number itself.
 */
#include "Tests/HandheldResultTexts.h"

QString HandheldResultTexts::Developer(unsigned int code, const Table& familyTexts)
{
    static const Table cTexts = {
        { 0, "no error" },
        { 1, "exception" },
        { 2, "bad buffer" },
        { 10, "invalid argument" },
        { 11, "device not open" },
        { 12, "device not connected" },
        { 13, "device not calibrated" },
        { 14, "no data available" },
        { 15, "no measuremode set" },
        { 17, "no reference chart line" },
        { 18, "no substrate white" },
        { 20, "device already open" },
        { 51, "device is already in use" },
        { 52, "communication error" },
        { 53, "USB power problem" },
        { 54, "not on white tile" },
        { 60, "strip recognition failed" },
        { 61, "chart correlation failed" },
        { 62, "insufficient movement" },
        { 63, "excessive movement" },
        { 64, "early scan start" },
        { 65, "user timeout" },
        { 66, "incomplete scan" },
        { 67, "device not moved" },
        { 71, "device corrupted" },
        { 72, "wavelength shift" },
        { 1000, "button pressed" },
        { 1001, "button not pressed" },
        { 2002, "position not reached" },
        { 2003, "illegal position" },
    };
    // The shared text is passed as the default of the family lookup, so a family entry wins over a
    // shared one. Code 16 is missing from the shared table: unless the family names it, the result
    // is null here and "16" below. A family entry holding null also ends as the number, not as the
    // shared text.
    const char* text = familyTexts.value(code, cTexts.value(code, nullptr));
    return text ? QString::fromLatin1(text) : QString::number(code);
}
