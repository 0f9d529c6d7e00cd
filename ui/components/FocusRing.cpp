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
    const qreal r = std::max<qreal>(0, radius - inset);
    painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), r, r);
    painter.restore();
}
