/*
 * Escape only emits dismissRequested; nothing here hides or closes the widget.
 */
#include "ui/window/Sheet.h"

Sheet::Sheet(QWidget *parent)
    : QWidget(parent)
{
}

void Sheet::escapePressed()
{
    emit dismissRequested();
}
