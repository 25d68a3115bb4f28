/*
 * Converts measured XYZ to CIELab and models the XYZ read off a screen. Both are pure functions of
 * their arguments.
 */
#include "Sdk/Bench/Colorimetry.h"

#include <cmath>

namespace Korvel::Sdk::Bench {

namespace {

double LabF(double t)
{
    constexpr double cEpsilon = 216.0 / 24389.0;
    constexpr double cKappa = 24389.0 / 27.0;
    // The branches meet at cEpsilon, where both give 6/29, so Lab has no jump for dark colours.
    return t > cEpsilon ? std::cbrt(t) : (cKappa * t + 16.0) / 116.0;
}

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

Colorimetry::Triple Colorimetry::Lab(const Triple& xyz, double whiteY)
{
    // Brings the white to Y = 100 to match D50: with whiteY 120, a Y of 60 becomes 50. whiteY must
    // not be zero.
    const double scale = 100.0 / whiteY;
    const double fx = LabF(xyz[0] * scale / D50[0]);
    const double fy = LabF(xyz[1] * scale / D50[1]);
    const double fz = LabF(xyz[2] * scale / D50[2]);
    return { 116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz) };
}

Colorimetry::Triple Colorimetry::ScreenXyz(const QColor& shown)
{
    constexpr double cGlow = 0.3;
    const double r = shown.isValid() ? Linear(shown.red()) : 0.0;
    const double g = shown.isValid() ? Linear(shown.green()) : 0.0;
    const double b = shown.isValid() ? Linear(shown.blue()) : 0.0;
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    // The glow is added to every colour, so black measures Y = 0.3 and white 120.3.
    return { ScreenWhite * x + cGlow * 0.9505, ScreenWhite * y + cGlow,
        ScreenWhite * z + cGlow * 1.0889 };
}

} // namespace Korvel::Sdk::Bench
