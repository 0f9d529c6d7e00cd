#include "ui/sheet/SheetWindow.h"

#include <QWidget>

SheetHost *SheetWindow::hostFor(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    const auto *window = dynamic_cast<const SheetWindow *>(widget->window());
    return window ? window->sheetHost() : nullptr;
}
