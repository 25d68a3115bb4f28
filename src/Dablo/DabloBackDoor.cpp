/*
 * Sends the SDK a request to open on construction and one to close on destruction, so that leaving
 * the scope early, even by an exception, closes the access too.
 */
#include "Dablo/DabloBackDoor.h"

#include "Sdk/Dablo/DabloSDK.h"

#include <cstdint>

namespace {

void Access(int device, bool open)
{
    DABLO_PRI_AccessBlock block {};
    block.device = static_cast<std::uint32_t>(device);
    block.open = open ? 1 : 0;
    WEMBA_Private(DABLO_PRI_Access, &block);
}

} // namespace

DabloBackDoor::DabloBackDoor(int device)
    : mDevice(device)
{
    Access(mDevice, true);
}

DabloBackDoor::~DabloBackDoor()
{
    Access(mDevice, false);
}
