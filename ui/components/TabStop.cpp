#include "ui/components/TabStop.h"

#include <QWidget>

bool TabStop::accepts(const QWidget *widget, const QWidget *within)
{
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
           widget->isVisibleTo(within);
}
