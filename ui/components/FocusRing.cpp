#include "ui/components/FocusRing.h"

#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <algorithm>

void FocusRing::paintInside(QPainter &painter, const QRectF &shape, qreal radius, const QPalette &palette)
{
    const qreal inset = Tokens::focusRingWidth / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(Palette::withOpacity(Palette::accent(palette), Tokens::focusRingOpacity), Tokens::focusRingWidth));
    painter.setBrush(Qt::NoBrush);
    // No rounder than the shape allows: a capsule's radius may be given as any large number.
    const qreal r = std::max<qreal>(0, std::min({radius, shape.width() / 2, shape.height() / 2}) - inset);
    painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), r, r);
    painter.restore();
}
