#pragma once

#include <vector>

// One decoded raw measurement of an Orvo3: one half of the values the instrument wrote.
struct RawData
{
    std::vector<int> dark; // 6 dark pixels
    std::vector<int> pixels; // 128 spectral pixels
    double voltage = -1.0; // supply, volts
    double temperature = -273.0; // thermistor, degrees Celsius
    std::vector<int> sensors; // 6 on-board sensors
};
