#include "ui/logic/layout/ScrollIntoView.h"

int ScrollIntoView::value(int value, int start, int end, int extent)
{
    if (start < 0 || end - start > extent)
        return value + start;
    if (end > extent)
        return value + end - extent;
    return value;
}
