/*
 * Each public function passes a pointer to one member of InstrumentModel, and SlotOf reads that
 * member from the model found for the device type.
 */
#include "Gui/TestStartSlots.h"

namespace {

TestStartSlots::StartSlot SlotOf(
    int xDeviceType, TestStartSlots::StartSlot InstrumentModel::*xEntry)
{
    const InstrumentModel* model = InstrumentModels::Find(xDeviceType);
    // A device type without a model gives null, just like a model whose entry is null.
    return model ? model->*xEntry : nullptr;
}

} // namespace

TestStartSlots::StartSlot TestStartSlots::Test(int xDeviceType)
{
    return SlotOf(xDeviceType, &InstrumentModel::test);
}

TestStartSlots::StartSlot TestStartSlots::EmergencyRestore(int xDeviceType)
{
    return SlotOf(xDeviceType, &InstrumentModel::emergencyRestore);
}

TestStartSlots::StartSlot TestStartSlots::WhiteTransfer(int xDeviceType)
{
    return SlotOf(xDeviceType, &InstrumentModel::whiteTransfer);
}

TestStartSlots::StartSlot TestStartSlots::LampTest(int xDeviceType)
{
    return SlotOf(xDeviceType, &InstrumentModel::lampTest);
}
