/*
 * Sizes and paints a capsule button holding a symbol and a line of text. The constructor stores
 * the font on the widget, and both sizeHint() and paintEvent() read it back through font(). Both
 * also build on the same padding, gap and symbol side, so a change to the arrangement in one needs
 * the same change in the other.
 */
#include "ui/components/UpdateBadge.h"

#include "ui/components/OutsideFocusRing.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

constexpr int paddingH = 8;
constexpr int paddingV = 3;
constexpr int gap = 4;
constexpr int focusReach = 3;
constexpr qreal capsuleRadius = 1000; // as round as the height allows

int symbolSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::caption));
}

} // namespace

UpdateBadge::UpdateBadge(QWidget *parent)
    : QAbstractButton(parent)
{
    setFont(Type::font(TextStyle::caption, Weight::semibold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // On the brand colour an accent ring would not read: it goes around the capsule instead.
    new OutsideFocusRing(this, QMargins(focusReach, focusReach, focusReach, focusReach), capsuleRadius);
}

QSize UpdateBadge::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const qreal width = symbolSide() + gap + metrics.horizontalAdvance(text());
    const qreal height = std::max<qreal>(metrics.height(), symbolSide());
    // Rounding up keeps a fractional text width from being cut: symbol 12, gap 4 and text 70.2
    // make 86.2, so 87 plus 16 of padding gives 103.
    return {int(std::ceil(width)) + 2 * paddingH, int(std::ceil(height)) + 2 * paddingV};
}

void UpdateBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Tokens::brandRed);
    // Half the height as radius turns both ends into half circles at any height.
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    const int side = symbolSide();
    Symbols::paint(painter, QRectF(paddingH, (height() - side) / 2.0, side, side), "arrow.down.circle.fill", Qt::white);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(QRectF(paddingH + side + gap, 0, width() - paddingH - side - gap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}
