#pragma once

#include <QColor>

#include <array>

namespace Korvel::Sdk::Bench {

// The colour arithmetic of the simulated spectrophotometers.
class Colorimetry
{
public:
    using Triple = std::array<double, 3>;

    // D50 white, Y = 100.
    static constexpr Triple D50 = { 96.42, 100.0, 82.51 };

    // CIELab under D50 of XYZ measured against a white of luminance whiteY.
    static Triple Lab(const Triple& xyz, double whiteY);
    // What an instrument held against an sRGB screen of 120 cd/m2 white, with a faint glow on
    // black, measures of the shown colour (invalid: a dark screen), as XYZ.
    static Triple ScreenXyz(const QColor& shown);
    // The luminance of the screen's white in ScreenXyz.
    static constexpr double ScreenWhite = 120.0;
};

} // namespace Korvel::Sdk::Bench
