/*
 * Turns certain Orvo3 result codes into extra hints for the test's report. A code without a case
 * of its own adds nothing here.
 */
#include "Travo3/Orvo3ResultDisposer.h"

#include "Orvo3/Orvo3SingleTest.h"

#include <QObject>

namespace {

// The size that GetOption is given for the option's text.
constexpr int cOptionBuffer = 1024;
// The instrument's reading of the white tile.
constexpr int cWhiteTileValue = 30002;

} // namespace

Orvo3ResultDisposer::Orvo3ResultDisposer(Orvo3SingleTest* test, bool recordAlways)
    : TableResultDisposer(test, recordAlways)
{
}

void Orvo3ResultDisposer::Consequences(unsigned int result)
{
    switch (result) {
    case ORVO3_DeviceNotCalibrated:
    case ORVO3_NotOnWhiteTile:
        // The reading starts on a new line of the developer's text: a value of 87 adds "    int:
        // 87".
        AddDeveloperAdditional(
            QLatin1String("\n    int: ") + mTest->GetOption(cWhiteTileValue, cOptionBuffer));
        break;
    case ORVO3_PositionNotReached:
        mTest->SetCustomFailTip(QObject::tr(
            "Please make sure that no objects are leaning or resting on the Travo 3 table."));
        break;
    case ORVO3_NotMounted:
        mTest->SetCustomFailTip(QObject::tr(
            "Please make sure that the Orvo 3 is correctly mounted on the Travo 3 table."));
        break;
    default:
        break;
    }
}
