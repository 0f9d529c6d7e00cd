/*
 * Wraps children into rows in two passes over the same list: measure() finds the size the rows
 * need and place() gives each child its frame. Both use the same wrap test and the same steps, so
 * a change to one must be made in the other, or the rows no longer fit the measured size.
 */
#include "ui/logic/layout/Flow.h"

#include <algorithm>
#include <limits>

Flow::Size Flow::measure(const std::vector<Size> &children, double spacing, std::optional<double> proposedWidth)
{
    // An infinite limit makes the wrap test false for every child, which yields the single row.
    const double maxWidth = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    double width = 0;
    for (const Size &child : children) {
        // x carries the spacing after the previous child; the first child of a row never wraps.
        if (x + child.width > maxWidth && x > 0) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        x += child.width + spacing;
        rowHeight = std::max(rowHeight, child.height);
        // The spacing after the last child is not part of the row. At a limit of 100 with spacing
        // 10, widths 40 and 50 fill exactly 100 and stay together; a third child wraps.
        width = std::max(width, x - spacing);
    }
    return {width, y + rowHeight};
}

std::vector<Flow::Rect> Flow::place(const std::vector<Size> &children, double spacing, const Rect &bounds)
{
    std::vector<Rect> frames;
    frames.reserve(children.size());
    const double left = bounds.x;
    const double right = bounds.x + bounds.width;
    double x = left;
    double y = bounds.y;
    double rowHeight = 0;
    for (const Size &child : children) {
        // Without x > left, a child wider than the bounds would leave an empty row above itself.
        if (x > left && x + child.width > right) {
            x = left;
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        frames.push_back({x, y, child.width, child.height});
        x += child.width + spacing;
        rowHeight = std::max(rowHeight, child.height);
    }
    return frames;
}
