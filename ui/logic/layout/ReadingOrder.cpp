/*
 * Sorts indexes instead of the boxes, first all of them by top edge, then each line cut from that
 * list by left edge.
 */
#include "ui/logic/layout/ReadingOrder.h"

#include <algorithm>
#include <numeric>

std::vector<std::size_t> ReadingOrder::of(const std::vector<QRect> &boxes)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].top() < boxes[b].top(); });
    // Cut the list from the top into lines, then read each line from the left.
    auto line = order.begin();
    while (line != order.end()) {
        // The line's topmost box sets the middle for the whole line: if it spans 0 to 40, a box
        // starting at 10 joins it and one at 30 begins the next.
        const int middle = boxes[*line].center().y();
        // The search starts after the line's first box, so each line holds at least one and the
        // loop moves on.
        auto end = std::find_if(line + 1, order.end(), [&](std::size_t i) { return boxes[i].top() > middle; });
        std::stable_sort(line, end, [&](std::size_t a, std::size_t b) { return boxes[a].left() < boxes[b].left(); });
        line = end;
    }
    return order;
}
