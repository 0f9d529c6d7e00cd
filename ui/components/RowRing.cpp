#include "ui/components/RowRing.h"

#include "ui/components/FocusRing.h"

#include <QPainter>
#include <QWidget>

void RowRing::place(QWidget &viewport, const QRect &area)
{
    const QRegion wanted = QRegion(area) & viewport.rect();
    if (area == area_ && painted_ == wanted)
        return;
    viewport.update(painted_);
    viewport.update(wanted);
    area_ = area;
    painted_ = QRegion();
}

void RowRing::scroll(int dx, int dy)
{
    area_.translate(dx, dy);
    painted_.translate(dx, dy);
}

void RowRing::paint(QPainter &painter, const QRegion &exposed, const QRect &area, qreal radius, const QPalette &palette)
{
    if (!area.isValid() || !exposed.intersects(area))
        return;
    FocusRing::paintInside(painter, QRectF(area), radius, palette);
    painted_ += exposed & area;
}

void RowRing::forget()
{
    area_ = QRect();
    painted_ = QRegion();
}
