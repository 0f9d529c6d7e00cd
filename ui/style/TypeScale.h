#pragma once

#include <QFont>
#include <QStringList>

// The named text styles of the design, mapped to sizes and weights of the application font
// (Inter, with DejaVu Sans behind it for missing glyphs). Sizes are pixel sizes, so one
// design point is one logical pixel at any scale.
enum class TextStyle {
    caption2,
    caption,
    footnote,
    subheadline,
    callout,
    body,
    headline,
    title3,
    title2,
    title,
    largeTitle,
};

enum class Weight {
    regular,
    medium,
    semibold,
    bold,
    heavy,
};

namespace Type {

// The font of a text style, in the style's own weight (headline is semibold, the rest regular).
QFont font(TextStyle style);
// The font of a text style in the given weight.
QFont font(TextStyle style, Weight weight);
// "The system font at N points" in a weight.
QFont system(qreal points, Weight weight = Weight::regular);
// The monospaced font (paths), at a text style's size.
QFont monospaced(TextStyle style, Weight weight = Weight::regular);

// The pixel size and default weight of a style (the table).
qreal pixelSize(TextStyle style);
Weight defaultWeight(TextStyle style);

// The family list every font uses: the application font first.
QStringList families();

} // namespace Type
