#include "ui/logic/components/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(double component)
{
    const double c = std::clamp(component, 0.0, 255.0) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

Contrast::Rgb Contrast::over(Rgb top, double opacity, Rgb under)
{
    const double a = std::clamp(opacity, 0.0, 1.0);
    const auto mix = [a](double t, double u) { return u + (t - u) * a; };
    return {mix(top.red, under.red), mix(top.green, under.green), mix(top.blue, under.blue)};
}

double Contrast::luminance(Rgb color)
{
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double Contrast::ratio(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
