#include "ui/logic/layout/ScrollIntoView.h"

#include <algorithm>

int ScrollIntoView::value(int value, int start, int end, int extent)
{
    if (start < 0 || end - start > extent)
        return value + start;
    if (end > extent)
        return value + end - extent;
    return value;
}

int ScrollIntoView::valueWithFollowing(int value, int start, int end, int followingEnd, int extent)
{
    const int shown = ScrollIntoView::value(value, start, end, extent);
    const int moved = shown - value;
    // Further only as far as the span's start allows: it stays at the top at most.
    const int further = std::min(followingEnd - moved - extent, start - moved);
    return further > 0 ? shown + further : shown;
}
