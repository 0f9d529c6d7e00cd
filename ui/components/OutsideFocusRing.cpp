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
    // The focus comes or goes, or a click or a key in the piece changes where it counts as
    // coming from (FocusOrigin).
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (watched == piece())
            update();
        break;
    default:
        break;
    }
    return ShadowUnderlay::eventFilter(watched, event);
}
