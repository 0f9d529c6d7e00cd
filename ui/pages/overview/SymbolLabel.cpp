/*
 * Paints a symbol and a single line of text side by side, measured from one font. The symbol's
 * size is derived from that font's pixel size in the size hints and in painting alike, so the
 * three must stay in step.
 */
#include "ui/pages/overview/SymbolLabel.h"

#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr qreal symbolGap = 6;
}

// The font needs a pixel size: QFont::pixelSize returns -1 for a font set in points, and the
// symbol is sized from it.
SymbolLabel::SymbolLabel(const QString &symbol, const QString &text, const QFont &font, std::optional<QColor> color,
                         QWidget *parent)
    : QWidget(parent)
    , symbol_(symbol.toStdString())
    , text_(text)
    , font_(font)
    , color_(color)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Clicks and hovering pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize SymbolLabel::sizeHint() const
{
    const QFontMetricsF metrics(font_);
    const qreal symbol = Symbols::sizeForFont(font_.pixelSize());
    return {static_cast<int>(std::ceil(symbol + symbolGap + metrics.horizontalAdvance(text_))),
            static_cast<int>(std::ceil(std::max(metrics.height(), symbol)))};
}

// Just the symbol's width is insisted on; the text may shrink and is elided when painted.
QSize SymbolLabel::minimumSizeHint() const
{
    const QFontMetricsF metrics(font_);
    const qreal symbol = Symbols::sizeForFont(font_.pixelSize());
    return {static_cast<int>(std::ceil(symbol)), static_cast<int>(std::ceil(std::max(metrics.height(), symbol)))};
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Resolved at paint time, so a label without its own colour follows palette changes.
    const QColor color = color_.value_or(Palette::primary(palette()));
    const qreal symbol = Symbols::sizeForFont(font_.pixelSize());
    Symbols::paint(painter, QRectF(0, (height() - symbol) / 2, symbol, symbol), symbol_, color);
    painter.setFont(font_);
    painter.setPen(color);
    const QFontMetricsF metrics(font_);
    // At a width of 100 with a symbol of 16, the text starts at 22 and has 78 left before it is
    // elided.
    const qreal left = symbol + symbolGap;
    painter.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text_, Qt::ElideRight, width() - left));
}
