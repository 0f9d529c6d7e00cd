#include "ui/components/OutsideFocusRing.h"

#include "ui/components/FocusRing.h"

#include <QEvent>

OutsideFocusRing::OutsideFocusRing(QWidget *piece, QMargins reach, qreal radius)
    // Along the underlay's edges: its reach may change after (setReach).
    : ShadowUnderlay(piece, reach, [this, piece, radius](QPainter &painter, const QRectF &) {
        if (showsFocusRing(piece))
            FocusRing::paintInside(painter, QRectF(rect()), radius, piece->palette());
    })
{
    setObjectName(QStringLiteral("outsideFocusRing"));
}

bool OutsideFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    // The focus comes or goes, or a click or a key changes where it counts as coming from
    // (FocusOrigin).
    if (watched == piece() && FocusOrigin::changed(event))
        update();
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
