/*
 * Picks the fonts of an item row and measures the line heights that its layout works with.
 */
#include "ui/pages/category/ItemRowStyle.h"

#include "ui/components/Tag.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {
int lineHeight(const QFont &font)
{
    return int(std::ceil(QFontMetricsF(font).height()));
}
} // namespace

ItemRowStyle ItemRowStyle::make(const QStyle *style)
{
    ItemRowStyle s;
    s.title = Type::font(TextStyle::body, Weight::semibold);
    s.explanation = Type::font(TextStyle::callout);
    s.detail = Type::font(TextStyle::caption);
    s.path = Type::monospaced(TextStyle::caption);
    s.size = Type::font(TextStyle::title3, Weight::bold);
    s.metrics.titleLine = lineHeight(s.title);
    // Sized with an icon, so tags with and without one share a height.
    s.metrics.tagHeight = Tag::sizeFor(QStringLiteral("Xg"), true).height();
    // Details and location share one line height, so the taller font decides.
    s.metrics.captionLine = std::max(lineHeight(s.detail), lineHeight(s.path));
    s.metrics.sizeLine = lineHeight(s.size);
    // At least 14 pixels, or 16 without a style to ask.
    s.metrics.checkbox = style ? std::max(14, style->pixelMetric(QStyle::PM_IndicatorHeight)) : 16;
    return s;
}
