#pragma once

#include <cstdint>
#include <set>

// The devices a test opened and has not closed yet, so that its tear-down closes them all, also
// after a failed step. Takes the family's SDK calls to open and close a device (0: opened).
template <class Device> class OpenedDevices
{
public:
    using Call = std::uint32_t (*)(Device*);

    OpenedDevices(Call open, Call close)
        : mOpen(open)
        , mClose(close)
    {
    }

    std::uint32_t Open(Device* device)
    {
        const std::uint32_t result = mOpen(device);
        if (device && result == 0)
            mOpened.insert(device);
        return result;
    }
    void Close(Device* device)
    {
        mClose(device);
        mOpened.erase(device);
    }
    bool Holds(Device* device) const { return mOpened.count(device) != 0; }
    void CloseAll()
    {
        while (!mOpened.empty())
            Close(*mOpened.begin());
    }

private:
    Call mOpen;
    Call mClose;
    std::set<Device*> mOpened;
};
