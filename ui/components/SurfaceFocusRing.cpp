#include "ui/components/SurfaceFocusRing.h"

#include "ui/components/FocusRing.h"
#include "ui/logic/components/KeyboardFocus.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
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
    if (auto *area = qobject_cast<QAbstractScrollArea *>(surface)) {
        viewport_ = area->viewport();
        viewport_->installEventFilter(this);
    }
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
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == surface_) {
            fromKeyboard_ = KeyboardFocus::afterFocusIn(fromKeyboard_, static_cast<QFocusEvent *>(event)->reason(),
                                                        surface_->window()->testAttribute(Qt::WA_KeyboardFocusChange));
            follow();
        }
        break;
    case QEvent::KeyPress:
        if (watched == surface_) {
            fromKeyboard_ = true;
            follow();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == surface_ || watched == viewport_) {
            fromKeyboard_ = false;
            follow();
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Resize:
        if (watched == surface_)
            follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SurfaceFocusRing::follow()
{
    setGeometry(surface_->rect());
    const bool shown = surface_->hasFocus() && fromKeyboard_ && !heldBack_;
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
