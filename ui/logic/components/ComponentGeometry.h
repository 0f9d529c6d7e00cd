#pragma once

// The geometry rules of the shared components as plain arithmetic, so they are tested
// without drawing anything.
namespace ComponentGeometry {

// GradientIcon of side `size`: corner radius, symbol size and shadow.
struct GradientIconGeometry {
    double cornerRadius;
    double symbolSize;
    double shadowBlur;
    double shadowOffsetY;
};
GradientIconGeometry gradientIcon(double size);

// The SizeBar fill width on a track `width` wide and `height` high: 0 when the fraction is
// 0, negative or not a number; otherwise max(width * min(fraction, 1), height), so a
// positive share shows at least a round dot and a share above 1 fills the track.
double sizeBarFillWidth(double fraction, double width, double height);

} // namespace ComponentGeometry
