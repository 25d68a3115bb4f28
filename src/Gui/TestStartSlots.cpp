#include "Gui/TestStartSlots.h"

#include "Tests/TestThread.h"

#include <QByteArray>
#include <QMetaObject>

namespace {
// The slot when the worker has it: an entry that would start nothing stays disabled.
const char* Existing(const char* xSlot)
{
    const QByteArray signature = QByteArray(xSlot) + "(QString)";
    return TestThread::staticMetaObject.indexOfSlot(signature.constData()) >= 0 ? xSlot : nullptr;
}

bool IsOrvo(int xDeviceType)
{
    return xDeviceType == 1 || xDeviceType == 2;
}

bool IsTravo(int xDeviceType)
{
    return xDeviceType == 3 || xDeviceType == 4;
}
} // namespace

const char* TestStartSlots::Test(int xDeviceType)
{
    switch (xDeviceType) {
    case 1:
    case 2:
        return "StartTestOrvo";
    case 3:
    case 4:
        return "StartTestTravo";
    case 5:
        return "StartTestDablo";
    case 6:
        return "StartTestStrel";
    case 7:
        return "StartTestGlimo2";
    case 8:
        return "StartTestOrvo3";
    case 10:
    case 11:
        return "StartTestTravo3";
    default:
        return nullptr;
    }
}

const char* TestStartSlots::EmergencyRestore(int xDeviceType)
{
    return IsOrvo(xDeviceType) ? Existing("StartEmergencyRestoreOrvo") : nullptr;
}

const char* TestStartSlots::WhiteTransfer(int xDeviceType)
{
    return IsTravo(xDeviceType) ? Existing("StartTravoWhiteTransfer") : nullptr;
}

const char* TestStartSlots::LampTest(int xDeviceType)
{
    return IsOrvo(xDeviceType) ? Existing("StartOrvoLongTermLampTest") : nullptr;
}
