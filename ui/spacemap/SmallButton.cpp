/*
 * Measures and paints a small button through two static methods that need no widget. sizeHint()
 * relies on sizeFor(), and paintEvent() passes the widget's own state to paint() before adding the
 * focus ring. Both static methods use the same font, symbol side and paddings, which must stay in
 * step or the title no longer fits its measured width.
 */
#include "ui/spacemap/SmallButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr qreal paddingH = 8;
constexpr qreal paddingV = 3;
constexpr qreal spacing = 4;
constexpr qreal radius = 5;

QFont buttonFont()
{
    return Type::font(TextStyle::caption, Weight::medium);
}

int symbolSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::caption));
}
} // namespace

SmallButton::SmallButton(const QString &title, std::string symbol, QWidget *parent)
    : QAbstractButton(parent)
    , symbol_(std::move(symbol))
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF SmallButton::sizeFor(const QString &title, bool hasSymbol)
{
    const QFontMetricsF metrics(buttonFont());
    qreal width = metrics.horizontalAdvance(title) + 2 * paddingH;
    if (hasSymbol)
        width += symbolSide() + spacing;
    // Rounded up so that a fraction never costs the title room: a title 41.3 wide without a symbol
    // gives 57.3, so 58. sizeHint() then converts whole numbers.
    return {std::ceil(width), std::ceil(metrics.height() + 2 * paddingV)};
}

QSize SmallButton::sizeHint() const
{
    return sizeFor(text(), !symbol_.empty()).toSize();
}

void SmallButton::paint(QPainter &painter, const QRectF &rect, const QString &title, const std::string &symbol,
                        const QPalette &palette, bool pressed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = Palette::primary(palette);
    painter.setPen(QPen(Palette::withOpacity(primary, 0.18), 1));
    painter.setBrush(pressed ? Palette::withOpacity(primary, 0.10) : Palette::controlBackground(palette));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    qreal x = rect.left() + paddingH;
    if (!symbol.empty()) {
        const int side = symbolSide();
        Symbols::paint(painter, QRectF(x, rect.center().y() - side / 2.0, side, side), symbol, primary);
        x += side + spacing;
    }
    painter.setFont(buttonFont());
    painter.setPen(primary);
    // The text's field runs to the right edge, over the right padding, so a slightly wider title
    // is not cut at once.
    painter.drawText(QRectF(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
}

void SmallButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), text(), symbol_, palette(), isDown());
    if (showsFocusRing(this)) {
        // paint() restored the painter on its way out, so antialiasing has to be turned on again
        // for the ring.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Palette::accent(palette()), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    }
}
