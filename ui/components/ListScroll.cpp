#include "ui/components/ListScroll.h"

#include <QScrollBar>

void ListScroll::byStep(QScrollBar &bar, ListCursor::Step step)
{
    switch (step) {
    case ListCursor::Step::previous:
        bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case ListCursor::Step::next:
        bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case ListCursor::Step::pageUp:
        bar.triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case ListCursor::Step::pageDown:
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case ListCursor::Step::first:
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case ListCursor::Step::last:
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    }
}
