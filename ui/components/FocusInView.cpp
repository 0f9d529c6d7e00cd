#include "ui/components/FocusInView.h"

#include "ui/logic/layout/ScrollIntoView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

void FocusInView::keep(QAbstractScrollArea *area, int margin)
{
    // Held as a plain widget: while the area is being destroyed its children still let go of the
    // focus, and by then it is a scroll area no more, only a widget (the cast below tells).
    QWidget *areaWidget = area;
    QObject::connect(qApp, &QApplication::focusChanged, area, [areaWidget, margin](QWidget *, QWidget *now) {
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
        const QRect shown =
            QRect(now->mapTo(viewport, QPoint()), now->size()).adjusted(-margin, -margin, margin, margin);
        QScrollBar *vertical = area->verticalScrollBar();
        vertical->setValue(
            ScrollIntoView::value(vertical->value(), shown.top(), shown.bottom() + 1, viewport->height()));
        QScrollBar *horizontal = area->horizontalScrollBar();
        horizontal->setValue(
            ScrollIntoView::value(horizontal->value(), shown.left(), shown.right() + 1, viewport->width()));
    });
}
