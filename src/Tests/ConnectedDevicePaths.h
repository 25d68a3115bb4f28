#pragma once

#include <QStringList>

// The registry paths of the connected instruments of a device type, in the order the system
// lists them; empty when the type is not registered, none is connected or the
// bus cannot be read.
QStringList ConnectedDevicePaths(int deviceType);

// For a wait's connection check: false only when the bus was read and lists no instrument of
// the type. A bus that cannot be read says nothing about an unplug, so it counts as connected
// and the wait looks again at its next check.
bool AnyConnected(int deviceType);
