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
    surface->installEventFilter(this);
}

bool SurfaceFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == surface_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SurfaceFocusRing::follow()
{
    setGeometry(surface_->rect());
    const bool shown = showsFocusRing(surface_);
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
