/*
 * Turns a scroll bar's enter, leave, hide and slider release into a value animated between 0 and
 * 1. The object is the bar's child and is looked up through that tie. Events and the release
 * signal meet in follow(), which starts the animation; its values are stored for progress() and
 * repaint the bar.
 */
#include "ui/style/ScrollBarHover.h"

#include "ui/style/Motion.h"
#include "ui/style/Tokens.h"

#include <QEvent>
#include <QScrollBar>
#include <QVariantAnimation>

namespace {
ScrollBarHover *hoverOf(const QWidget *bar)
{
    return bar ? bar->findChild<ScrollBarHover *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

ScrollBarHover::ScrollBarHover(QScrollBar *bar)
    : QObject(bar)
    , bar_(bar)
    , animation_(new QVariantAnimation(this))
{
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        progress_ = value.toReal();
        bar_->update();
    });
    // The slider already counts as up when this signal comes, so a drag that ended outside the
    // bar, whose Leave changed nothing, narrows it now.
    connect(bar_, &QScrollBar::sliderReleased, this, [this] { follow(bar_->underMouse()); });
    bar_->installEventFilter(this);
    bar_->setAttribute(Qt::WA_Hover);
}

void ScrollBarHover::attach(QScrollBar *bar)
{
    if (!hoverOf(bar))
        new ScrollBarHover(bar);
}

void ScrollBarHover::detach(QScrollBar *bar)
{
    delete hoverOf(bar);
}

qreal ScrollBarHover::progress(const QWidget *bar)
{
    if (const ScrollBarHover *hover = hoverOf(bar))
        return hover->progress_;
    return bar && bar->underMouse() ? 1 : 0;
}

bool ScrollBarHover::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        follow(true);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        follow(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ScrollBarHover::follow(bool pointerInside)
{
    // A handle dragged out of the bar stays wide until it is let go.
    const bool wide = pointerInside || bar_->isSliderDown();
    if (wide == wide_)
        return;
    wide_ = wide;
    animation_->stop();
    // Starts from the current value, so a turn at 0.4 continues from 0.4 without a jump.
    animation_->setStartValue(progress_);
    animation_->setEndValue(wide ? 1.0 : 0.0);
    Motion::start(animation_, Tokens::scrollHandleWidenMs);
}
