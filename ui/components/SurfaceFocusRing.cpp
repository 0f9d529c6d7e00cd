/*
 * Lays a transparent child widget over a surface and draws a ring in it while the surface holds
 * keyboard focus. The surface's events arrive through an event filter, and those that matter, like
 * a change of the held-back flag, lead to follow(), which settles geometry, visibility and
 * stacking together.
 */
#include "ui/components/SurfaceFocusRing.h"

#include "ui/components/FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr qreal ringRadius = 6;
} // namespace

SurfaceFocusRing::SurfaceFocusRing(QWidget *surface)
    : QWidget(surface)
    , surface_(surface)
{
    setObjectName(surface->objectName() + QStringLiteral(".focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    FocusOrigin::watch();
    // A child widget is not resized along with its parent, so the ring learns of the surface's new
    // size and focus from its events.
    surface->installEventFilter(this);
}

void SurfaceFocusRing::setHeldBack(bool held)
{
    if (held == heldBack_)
        return;
    heldBack_ = held;
    follow();
}

bool SurfaceFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == surface_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
            follow();
            break;
        default:
            if (FocusOrigin::changed(event))
                follow();
            break;
        }
    }
    // The base filter returns false, so the surface still handles the events observed here.
    return QWidget::eventFilter(watched, event);
}

void SurfaceFocusRing::follow()
{
    setGeometry(surface_->rect());
    const bool shown = FocusOrigin::fromKeyboard(surface_) && !heldBack_;
    setVisible(shown);
    // Over everything the surface holds, the rows' viewport and its scroll bar included.
    if (shown)
        raise();
}

void SurfaceFocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FocusRing::paintInside(painter, QRectF(rect()), ringRadius, palette());
}
