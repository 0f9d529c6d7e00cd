#include "ui/components/RemovingControl.h"

#include <QWidget>

namespace {
// Kept on the widget, so that it goes with it and any code that meets a widget can ask.
const char *const markProperty = "sorvane.removesSomething";
} // namespace

void RemovingControl::mark(QWidget *control)
{
    control->setProperty(markProperty, true);
}

bool RemovingControl::isMarked(const QWidget *widget)
{
    return widget->property(markProperty).toBool();
}
