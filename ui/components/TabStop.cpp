/*
 * Decides which widgets the focus may go to, by Tab or moved by the program.
 */
#include "ui/components/TabStop.h"

#include "ui/components/RemovingControl.h"

#include <QWidget>

bool TabStop::accepts(const QWidget *widget, const QWidget *within)
{
    // The TabFocus bit is also part of StrongFocus and WheelFocus. isVisibleTo() can hold before
    // `within` itself is shown.
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
           widget->isVisibleTo(within);
}

bool TabStop::takesMovedFocus(const QWidget *widget, const QWidget *within)
{
    return accepts(widget, within) && !RemovingControl::isMarked(widget);
}
