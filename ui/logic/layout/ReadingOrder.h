#pragma once

#include <QRect>
#include <cstddef>
#include <vector>

// The order in which a reader meets boxes laid out side by side and one under another: line by
// line from the top, and from left to right along a line. A box belongs to the line of the box
// above it when it starts above that box's middle, so boxes centred on one line (a small button
// beside a tall one) read left to right whatever their heights.
namespace ReadingOrder {

// The indexes of `boxes` in reading order.
std::vector<std::size_t> of(const std::vector<QRect> &boxes);

} // namespace ReadingOrder
