/*
 * A capsule-shaped button with a symbol and a title, drawn in one tint. sizeHint() and
 * paintEvent() share the font, symbol side and paddings, so the text fits the fixed size.
 */
#include "ui/pages/category/QuickPickButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int paddingH = 10;
constexpr int paddingV = 5;
constexpr int iconGap = 4;

QFont pickFont()
{
    return Type::font(TextStyle::caption, Weight::semibold);
}
int symbolSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::caption));
}
} // namespace

QuickPickButton::QuickPickButton(const QString &title, std::string symbol, std::optional<QColor> color, QWidget *parent)
    : QAbstractButton(parent)
    , symbol_(std::move(symbol))
    , color_(color)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

void QuickPickButton::setTitle(const QString &title)
{
    // An unchanged title asks for no new layout.
    if (title == text())
        return;
    setText(title);
    updateGeometry();
}

QColor QuickPickButton::tint() const
{
    // Without a colour of its own, the button follows the current palette.
    return color_ ? *color_ : Palette::secondary(palette());
}

QSize QuickPickButton::sizeHint() const
{
    const QFontMetrics metrics(pickFont());
    // A symbol of 12 and a text of 50 give 12 + 4 + 50, plus 10 on each side: 86.
    const int width = symbolSide() + iconGap + metrics.horizontalAdvance(text());
    const int height = std::max(metrics.height(), symbolSide());
    return {width + 2 * paddingH, height + 2 * paddingV};
}

void QuickPickButton::paintEvent(QPaintEvent *)
{
    const QColor color = tint();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity stays on the painter, so capsule, symbol and title all fade together.
    if (isDown())
        painter.setOpacity(Tokens::pressedOpacity);
    const QRectF capsule(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(color, Tokens::tintFillOpacity));
    // A radius of half the height makes the ends full half circles.
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    const int side = symbolSide();
    Symbols::paint(painter, QRectF(paddingH, (height() - side) / 2.0, side, side), symbol_, color);
    painter.setPen(color);
    painter.setFont(pickFont());
    painter.drawText(QRect(paddingH + side + iconGap, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (showsFocusRing(this)) {
        // Undoes the pressed opacity, so the focus ring keeps its full strength.
        painter.setOpacity(1);
        FocusRing::paintInside(painter, capsule, capsule.height() / 2, palette());
    }
}
