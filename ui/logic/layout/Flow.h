#pragma once

#include <optional>
#include <vector>

// The row-wrapping arithmetic of FlowLayout: children left to right, a new row when the next
// child would pass the right edge; `spacing` between neighbours and between rows. Children
// are known only by their ideal sizes and are never shrunk or stretched.
namespace Flow {

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size &) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect &) const = default;
};

// The container's size for a proposed width (none or infinite: one row). The width is that
// of the widest row, never the proposal; a child wider than the proposal still counts whole.
Size measure(const std::vector<Size> &children, double spacing, std::optional<double> proposedWidth);

// One frame per child inside `bounds`, rows flush left, each child at its row's top edge.
// Bounds narrower than measured wrap earlier; rows may then run below the bounds.
std::vector<Rect> place(const std::vector<Size> &children, double spacing, const Rect &bounds);

} // namespace Flow
