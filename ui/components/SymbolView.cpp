/*
 * Paints one symbol centred in a fixed-size widget. The setters store their value and ask for a
 * repaint, and the colour is worked out from the current palette during painting.
 */
#include "ui/components/SymbolView.h"

#include "ui/style/Symbols.h"

#include <QPainter>

SymbolView::SymbolView(std::string_view symbol, int size, Tone tone, QWidget *parent)
    : QWidget(parent)
    , symbol_(symbol)
    , size_(size)
    , tone_(std::move(tone))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolView::setSymbol(std::string_view symbol)
{
    symbol_ = std::string(symbol);
    update();
}

void SymbolView::setTone(Tone tone)
{
    tone_ = std::move(tone);
    update();
}

QColor SymbolView::color() const
{
    // An empty tone falls back to the primary colour, since calling an empty std::function would
    // throw.
    return tone_ ? tone_(palette()) : Palette::primary(palette());
}

void SymbolView::setScale(qreal scale)
{
    scale_ = scale;
    update();
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) * scale_;
    // In a 16 by 16 widget a scale of 0.5 gives a side of 8 at offset 4. The size hint ignores the
    // scale, so the layout stays put.
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    Symbols::paint(painter, box, symbol_, color());
}
