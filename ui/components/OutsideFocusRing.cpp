#include "ui/components/OutsideFocusRing.h"

#include "ui/components/FocusRing.h"

#include <QEvent>

OutsideFocusRing::OutsideFocusRing(QWidget *piece, QMargins reach, qreal radius)
    : ShadowUnderlay(piece, reach, [piece, reach, radius](QPainter &painter, const QRectF &at) {
        if (showsFocusRing(piece))
            FocusRing::paintInside(painter, at.marginsAdded(QMarginsF(reach)), radius, piece->palette());
    })
{
    setObjectName(QStringLiteral("outsideFocusRing"));
}

bool OutsideFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == piece() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return ShadowUnderlay::eventFilter(watched, event);
}
