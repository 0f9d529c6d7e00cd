#include "ui/spacemap/BackButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QPainter>

BackButton::BackButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void BackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = Palette::primary(palette());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(primary, isEnabled() ? 0.10 : 0.04));
    const QRectF circle(0, 0, 28, 28);
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    const qreal side = Symbols::sizeForFont(Type::pixelSize(TextStyle::body));
    const QRectF symbol(circle.center().x() - side / 2, circle.center().y() - side / 2, side, side);
    Symbols::paint(painter, symbol, "chevron.left", isEnabled() ? primary : Palette::tertiary(palette()));
    if (showsFocusRing(this)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::accent(palette()), 2));
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
}
