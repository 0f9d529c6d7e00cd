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

// A scroll bar's handle along a strip `track` long, for a range [minimum, maximum] shown a
// page `pageStep` at a time and scrolled to `position`: the handle is as long as the page's
// share of the whole (at least `minLength`, at most the strip) and moves over the rest of
// the strip in proportion to the position. An empty range fills the strip; a position
// outside the range stays at its end.
struct Span {
    int start;
    int length;
};
Span scrollHandle(int track, int minimum, int maximum, int pageStep, int position, int minLength);

} // namespace ComponentGeometry
