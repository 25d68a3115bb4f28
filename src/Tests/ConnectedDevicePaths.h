#pragma once

#include <QStringList>

// The registry paths of the connected instruments of a device type, in the order the system
// lists them; empty when the type is not registered, none is connected or the
// bus cannot be read.
QStringList ConnectedDevicePaths(int deviceType);
