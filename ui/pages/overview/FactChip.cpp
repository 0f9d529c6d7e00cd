/*
 * Measures and paints a symbol followed by a text on a capsule. sizeHint and paintEvent each add
 * up the same paddings, gap and font metrics on their own, so a change to one must be made in the
 * other or the text no longer fits.
 */
#include "ui/pages/overview/FactChip.h"

#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr qreal paddingH = 9;
constexpr qreal paddingV = 4;
constexpr qreal symbolGap = 4;

QFont chipFont()
{
    return Type::font(TextStyle::caption, Weight::medium);
}
} // namespace

FactChip::FactChip(const QString &symbol, const QString &text, QWidget *parent)
    : QWidget(parent)
    , symbol_(symbol.toStdString())
    , text_(text)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize FactChip::sizeHint() const
{
    const QFontMetricsF metrics(chipFont());
    const qreal symbol = Symbols::sizeForFont(chipFont().pixelSize());
    // Rounding up keeps a fraction of a pixel from cutting the text: a symbol of 12 and a text of
    // 40.3 give 18 + 12 + 4 + 40.3 = 74.3, so 75.
    return {static_cast<int>(std::ceil(paddingH * 2 + symbol + symbolGap + metrics.horizontalAdvance(text_))),
            static_cast<int>(std::ceil(paddingV * 2 + std::max(metrics.height(), symbol)))};
}

void FactChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath capsule;
    // A radius of half the height turns both ends into half circles.
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, Palette::withOpacity(Tokens::brandCyan, Tokens::tintFillOpacity));
    const qreal symbol = Symbols::sizeForFont(chipFont().pixelSize());
    const QColor ink = Palette::primary(palette());
    Symbols::paint(painter, QRectF(paddingH, (bounds.height() - symbol) / 2, symbol, symbol), symbol_, ink);
    painter.setFont(chipFont());
    painter.setPen(ink);
    // This rectangle runs past the right edge, which does no harm to left-aligned text; the room
    // it really has comes from sizeHint.
    painter.drawText(QRectF(paddingH + symbol + symbolGap, 0, bounds.width(), bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text_);
}
