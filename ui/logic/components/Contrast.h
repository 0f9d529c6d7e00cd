#pragma once

// How well a text colour reads on its background: the relative luminance and contrast ratio of
// the web's accessibility guidelines, for colours laid over each other as the painter blends
// them (in sRGB, without linearising).
namespace Contrast {

// An opaque sRGB colour, each component 0 to 255 (fractions allowed: blends fall between).
struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// `top` at `opacity` (0 to 1) over the opaque `under`.
Rgb over(Rgb top, double opacity, Rgb under);

// Relative luminance: 0 for black, 1 for white.
double luminance(Rgb color);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white; the order of
// the two does not matter.
double ratio(Rgb a, Rgb b);

} // namespace Contrast
