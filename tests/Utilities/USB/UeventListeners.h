#pragma once

#include <string>

// The udev monitors of a umockdev testbed: unix datagram sockets at "<root>/event<n>", whose
// receive queues hold only a few uevents (net.unix.max_dgram_qlen). The testbed's sender gives
// up with an abort when a queue is full, so a test that changes the bus faster than a busy
// machine lets the monitors read waits for them to catch up before the queues could fill.
class UeventListeners
{
public:
    explicit UeventListeners(std::string root);

    // Call before the testbed sends that many uevents; waits (at most the real milliseconds)
    // for the monitors to read the earlier ones when they could not take them all.
    void BeforeSending(int events, int milliseconds);
    // Every monitor has read every uevent sent so far, as the caller saw.
    void CaughtUp();

private:
    enum class Queues { Unknown, Empty, Unread };
    // Whether a monitor of the testbed has uevents it has not read.
    Queues Look() const;
    static int QueueLimit();

    std::string mRoot;
    int mLimit;
    // Uevents sent since the queues were last seen empty.
    int mSent = 0;
};
