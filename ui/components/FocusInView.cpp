#include "ui/components/FocusInView.h"

#include "ui/logic/layout/ScrollIntoView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <algorithm>

namespace {

// Whether no other stop of the scroll area's content lies below `stop`.
bool isLastStop(const QWidget *viewport, const QWidget *stop)
{
    const int bottom = stop->mapTo(viewport, QPoint(0, stop->height())).y();
    for (const QWidget *other : viewport->findChildren<QWidget *>()) {
        if (other != stop && !stop->isAncestorOf(other) && other->isVisible() && other->isEnabled() &&
            (other->focusPolicy() & Qt::TabFocus) && other->mapTo(viewport, QPoint(0, other->height())).y() > bottom)
            return false;
    }
    return true;
}

// Whether no other stop of the scroll area's content lies above `stop`.
bool isFirstStop(const QWidget *viewport, const QWidget *stop)
{
    const int top = stop->mapTo(viewport, QPoint()).y();
    for (const QWidget *other : viewport->findChildren<QWidget *>()) {
        if (other != stop && !stop->isAncestorOf(other) && !other->isAncestorOf(stop) && other->isVisible() &&
            other->isEnabled() && (other->focusPolicy() & Qt::TabFocus) && other->mapTo(viewport, QPoint()).y() < top)
            return false;
    }
    return true;
}

} // namespace

void FocusInView::keep(QAbstractScrollArea *area, int margin, Below below)
{
    // Held as a plain widget: while the area is being destroyed its children still let go of the
    // focus, and by then it is a scroll area no more, only a widget (the cast below tells).
    QWidget *areaWidget = area;
    QObject::connect(qApp, &QApplication::focusChanged, area, [areaWidget, margin, below](QWidget *, QWidget *now) {
        auto *area = qobject_cast<QAbstractScrollArea *>(areaWidget);
        if (!now || !area)
            return;
        QWidget *viewport = area->viewport();
        if (!viewport->isAncestorOf(now))
            return;
        // Only in a window driven from the keyboard: the first focus a sheet hands out must not
        // scroll the welcome away from its heading, and a click lands in view already.
        if (!now->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return;
        QRect shown = QRect(now->mapTo(viewport, QPoint()), now->size()).adjusted(-margin, -margin, margin, margin);
        QScrollBar *vertical = area->verticalScrollBar();
        // The last stop brings the end of the content with it, so the page shows the padding
        // under its last card rather than ending at the edge of the area.
        if (below == Below::padding && isLastStop(viewport, now))
            shown.setBottom(std::max(shown.bottom(), viewport->height() + vertical->maximum() - vertical->value() - 1));
        // The first stop brings the start of the content with it where both fit, so the heading
        // above it shows too (the way back up by Shift+Tab ends at the top of the page).
        const int contentTop = -vertical->value();
        if (isFirstStop(viewport, now) && shown.bottom() + 1 - contentTop <= viewport->height())
            shown.setTop(std::min(shown.top(), contentTop));
        vertical->setValue(
            ScrollIntoView::value(vertical->value(), shown.top(), shown.bottom() + 1, viewport->height()));
        QScrollBar *horizontal = area->horizontalScrollBar();
        horizontal->setValue(
            ScrollIntoView::value(horizontal->value(), shown.left(), shown.right() + 1, viewport->width()));
    });
}
