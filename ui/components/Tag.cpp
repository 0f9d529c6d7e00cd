/*
 * Draws a tinted capsule with an optional symbol and one line of text, either as a widget or
 * through static calls into a caller's painter. Measuring and painting share the same font and
 * symbol side, so the size from sizeFor() is the one paint() fills; the widget's size hint and
 * paint event use these two as well.
 */
#include "ui/components/Tag.h"

#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

QFont tagFont()
{
    return Type::font(TextStyle::caption2, Weight::semibold);
}

int symbolSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::caption2));
}

} // namespace

Tag::Tag(const QString &text, const QColor &color, std::string_view icon, QWidget *parent)
    : QWidget(parent)
    , text_(text)
    , color_(color)
    , icon_(icon)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Tag::setText(const QString &text)
{
    text_ = text;
    // The size hint follows from the text, so the layout has to ask for it again; a new colour
    // needs just a repaint.
    updateGeometry();
    update();
}

void Tag::setColor(const QColor &color)
{
    color_ = color;
    update();
}

void Tag::setIcon(std::string_view icon)
{
    icon_ = std::string(icon);
    updateGeometry();
    update();
}

QSize Tag::sizeFor(const QString &text, bool hasIcon)
{
    const QFontMetricsF metrics(tagFont());
    qreal width = metrics.horizontalAdvance(text);
    if (hasIcon)
        width += symbolSide() + Tokens::tagSpacing;
    const qreal height = std::max<qreal>(metrics.height(), hasIcon ? symbolSide() : 0);
    // Fractions are rounded up so that the text is not cut: an advance of 30.2 counts as 31 before
    // the padding is added on both sides.
    return {int(std::ceil(width)) + 2 * Tokens::tagPaddingH, int(std::ceil(height)) + 2 * Tokens::tagPaddingV};
}

QSize Tag::paint(QPainter &painter, QPointF topLeft, const QString &text, const QColor &color, std::string_view icon)
{
    const QSize size = sizeFor(text, !icon.empty());
    const QRectF capsule(topLeft, QSizeF(size));
    // The painter belongs to the caller, so its pen, brush, font and hints are put back at the
    // end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(color, Tokens::tagFillOpacity));
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    // x is where the next piece starts: the symbol if there is one, then the text after the
    // symbol's side and the spacing.
    qreal x = capsule.left() + Tokens::tagPaddingH;
    if (!icon.empty()) {
        const int side = symbolSide();
        Symbols::paint(painter, QRectF(x, capsule.center().y() - side / 2.0, side, side), icon, color);
        x += side + Tokens::tagSpacing;
    }
    painter.setFont(tagFont());
    painter.setPen(color);
    painter.drawText(QRectF(x, capsule.top(), capsule.right() - Tokens::tagPaddingH - x + 1, capsule.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
    return size;
}

QSize Tag::sizeHint() const
{
    return sizeFor(text_, !icon_.empty());
}

void Tag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The capsule keeps its hinted size and is centred vertically when the widget is taller.
    const QSize size = sizeHint();
    paint(painter, QPointF(0, (height() - size.height()) / 2.0), text_, color_, icon_);
}
