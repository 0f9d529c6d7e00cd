/*
 * Draws a symbol and title button in one of three looks and sizes it to its content. paintEvent
 * works in layers: opacity for the state, then the background of the look, which also picks the
 * ink, then the focus ring, and last the symbol and title in that ink. sizeHint uses the same
 * paddings, font and symbol size, so the centred content fits.
 */
#include "ui/pages/overview/TintedButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr qreal paddingH = 12;
constexpr qreal paddingV = 6;
constexpr qreal symbolGap = 6;
constexpr qreal radius = 7;

QFont labelFont()
{
    return Type::font(TextStyle::callout, Weight::medium);
}
} // namespace

TintedButton::TintedButton(const QString &symbol, const QString &title, Look look, std::optional<QColor> tint,
                           QWidget *parent)
    : QAbstractButton(parent)
    , symbol_(symbol.toStdString())
    , look_(look)
    , tint_(tint)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    // The keyboard can reach the button, while a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TintedButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const qreal symbol = Symbols::sizeForFont(labelFont().pixelSize());
    // A symbol of 16 and a title of 50 ask for 24 + 16 + 6 + 50 = 96 in width.
    return {static_cast<int>(std::ceil(paddingH * 2 + symbol + symbolGap + metrics.horizontalAdvance(text()))),
            static_cast<int>(std::ceil(paddingV * 2 + std::max(metrics.height(), symbol)))};
}

void TintedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Disabled takes precedence over pressed, and the chosen opacity covers the background, ring
    // and content alike.
    if (!isEnabled())
        painter.setOpacity(0.5);
    else if (isDown())
        painter.setOpacity(Tokens::pressedOpacity);
    // A stroke is centred on its path, so the half-pixel inset keeps the one-pixel border inside
    // the widget: at width 100 the path runs from 0.5 to 99.5 and the border from 0 to 100.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    // Looked up on each paint, so a button without its own tint follows the palette's accent.
    const QColor tint = tint_.value_or(Palette::accent(palette()));
    QColor ink;
    // Each look has to set ink, because the symbol and title below are painted with it.
    switch (look_) {
    case Look::prominent:
        painter.fillPath(shape, tint);
        ink = Qt::white;
        break;
    case Look::bordered:
        painter.fillPath(shape, Palette::withOpacity(tint, 0.14));
        // A dark tint on a dark card needs lifting to stay readable.
        ink = Palette::isDark(palette()) ? tint.lighter(150) : tint;
        break;
    case Look::standard:
        painter.fillPath(shape, Palette::controlBackground(palette()));
        painter.setPen(QPen(Palette::withOpacity(Palette::primary(palette()), 0.16), 1));
        // No brush has been set, so this strokes the outline and leaves the fill as it is.
        painter.drawPath(shape);
        ink = Palette::primary(palette());
        break;
    }
    // Drawn after the background, so the ring lies over the standard look's border.
    if (showsFocusRing(this)) {
        painter.setPen(QPen(Palette::accent(palette()), 2));
        painter.drawPath(shape);
    }
    const QFontMetricsF metrics(labelFont());
    const qreal symbol = Symbols::sizeForFont(labelFont().pixelSize());
    const qreal contentWidth = symbol + symbolGap + metrics.horizontalAdvance(text());
    // Symbol, gap and title are centred as one group: at width 120 with content of 72 it starts at
    // 24.
    const qreal left = (width() - contentWidth) / 2;
    Symbols::paint(painter, QRectF(left, (height() - symbol) / 2, symbol, symbol), symbol_, ink);
    painter.setFont(labelFont());
    painter.setPen(ink);
    painter.drawText(QRectF(left + symbol + symbolGap, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
