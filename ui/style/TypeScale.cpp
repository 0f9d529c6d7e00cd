#include "ui/style/TypeScale.h"

#include <algorithm>

namespace {

struct Row {
    TextStyle style;
    qreal pixels;
    Weight weight;
};

// Close to the desktop scale the design was drawn on, one step larger at the small end so
// captions stay legible at a device pixel ratio of 1.
constexpr Row scale[] = {
    {TextStyle::caption2, 10, Weight::regular},   {TextStyle::caption, 11, Weight::regular},
    {TextStyle::footnote, 11, Weight::regular},   {TextStyle::subheadline, 12, Weight::regular},
    {TextStyle::callout, 12, Weight::regular},    {TextStyle::body, 13, Weight::regular},
    {TextStyle::headline, 13, Weight::semibold},  {TextStyle::title3, 15, Weight::regular},
    {TextStyle::title2, 17, Weight::regular},     {TextStyle::title, 22, Weight::regular},
    {TextStyle::largeTitle, 26, Weight::regular},
};

QFont::Weight qtWeight(Weight weight)
{
    switch (weight) {
    case Weight::regular:
        return QFont::Normal;
    case Weight::medium:
        return QFont::Medium;
    case Weight::semibold:
        return QFont::DemiBold;
    case Weight::bold:
        return QFont::Bold;
    case Weight::heavy:
        return QFont::ExtraBold;
    }
    return QFont::Normal;
}

const Row &row(TextStyle style)
{
    for (const Row &r : scale) {
        if (r.style == style)
            return r;
    }
    return scale[5];
}

} // namespace

QStringList Type::families()
{
    return {QStringLiteral("Inter"), QStringLiteral("DejaVu Sans")};
}

qreal Type::pixelSize(TextStyle style)
{
    return row(style).pixels;
}

Weight Type::defaultWeight(TextStyle style)
{
    return row(style).weight;
}

QFont Type::font(TextStyle style)
{
    return font(style, defaultWeight(style));
}

QFont Type::font(TextStyle style, Weight weight)
{
    return system(pixelSize(style), weight);
}

QFont Type::system(qreal points, Weight weight)
{
    QFont f;
    f.setFamilies(families());
    // One design point is one logical pixel, whatever the screen's dpi setting says.
    f.setPixelSize(std::max(1, int(points + 0.5)));
    f.setWeight(qtWeight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont Type::monospaced(TextStyle style, Weight weight)
{
    QFont f = font(style, weight);
    f.setFamilies({QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::Monospace);
    return f;
}
